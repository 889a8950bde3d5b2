# Builds the pictures into a library, decoded: each file goes through the build's decoding tool
# (SDL2_image on the build machine) into the form the program draws from, so that the program
# itself loads no image decoder. One table finds them by the pictures' file names.
# The bytes go in through the assembler's .incbin, which is fast for large pictures; each picture
# starts on a page of its own, so the pages of its pixels can be given back once it is a texture.
function(gelmo_embed_pictures target)
    set(asm "${CMAKE_CURRENT_BINARY_DIR}/${target}.S")
    set(table "${CMAKE_CURRENT_BINARY_DIR}/${target}_table.cpp")
    set(decoded_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_decoded")
    file(MAKE_DIRECTORY "${decoded_dir}")
    set(asm_text "    .section .rodata\n")
    set(decls "")
    set(rows "")
    set(decoded_files "")
    set(index 0)
    foreach(file IN LISTS ARGN)
        get_filename_component(name "${file}" NAME)
        set(decoded "${decoded_dir}/${name}.argb")
        add_custom_command(OUTPUT "${decoded}"
            COMMAND gelmo_decode_picture "${file}" "${decoded}"
            DEPENDS gelmo_decode_picture "${file}"
            COMMENT "Decoding ${name}"
            VERBATIM)
        list(APPEND decoded_files "${decoded}")
        string(APPEND asm_text "    .global gelmo_asset_${index}\n    .balign 4096\ngelmo_asset_${index}:\n    .incbin \"${decoded}\"\n")
        string(APPEND asm_text "    .global gelmo_asset_${index}_end\ngelmo_asset_${index}_end:\n")
        string(APPEND decls "extern \"C\" const unsigned char gelmo_asset_${index}[];\nextern \"C\" const unsigned char gelmo_asset_${index}_end[];\n")
        string(APPEND rows "    { \"${name}\", { gelmo_asset_${index}, static_cast<std::size_t>(gelmo_asset_${index}_end - gelmo_asset_${index}) } },\n")
        math(EXPR index "${index} + 1")
    endforeach()
    string(APPEND asm_text "    .section .note.GNU-stack,\"\",@progbits\n")
    file(WRITE "${asm}.in" "${asm_text}")
    configure_file("${asm}.in" "${asm}" COPYONLY)
    file(WRITE "${table}.in" "// Generated: the embedded pictures by name.\n#include \"app/embedded.h\"\n\n${decls}\nnamespace app {\n\nstd::span<const EmbeddedFile> embedded_files()\n{\n    static const EmbeddedFile files[] = {\n${rows}        { \"\", {} },\n    };\n    return std::span<const EmbeddedFile>(files, std::size(files) - 1);\n}\n\n}\n")
    configure_file("${table}.in" "${table}" COPYONLY)
    add_library(${target} STATIC "${asm}" "${table}" ${decoded_files})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    set_source_files_properties("${asm}" PROPERTIES OBJECT_DEPENDS "${decoded_files}")
endfunction()
