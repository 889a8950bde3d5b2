# Fails when a source folder includes a header of a folder above it: dependence runs one way,
# toolkit, then game and quiz, then app. Run as a test: cmake -DSOURCE_DIR=... -P this file.
cmake_minimum_required(VERSION 3.25)
set(may_include
    "toolkit:toolkit"
    "toolkit/sdl:toolkit"
    "game:toolkit game"
    "quiz:toolkit game quiz"
)
set(broken "")
foreach(rule IN LISTS may_include)
    string(REPLACE ":" ";" rule "${rule}")
    list(GET rule 0 folder)
    list(GET rule 1 allowed)
    string(REPLACE " " ";" allowed "${allowed}")
    file(GLOB sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^#[ \t]*include[ \t]+\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#[ \t]*include[ \t]+\"([^\"]*)\".*" "\\1" header "${line}")
            string(REGEX MATCH "^[^/]+" top "${header}")
            if(NOT top IN_LIST allowed)
                file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
                list(APPEND broken "${name} includes ${header}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(broken)
    list(JOIN broken "\n  " report)
    message(FATAL_ERROR "Dependence against the layout:\n  ${report}")
endif()
