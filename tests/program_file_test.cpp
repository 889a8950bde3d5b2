// The program file as shipped: its version record read back from the ELF file, and what an install lays down.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Checks the built program and an installed copy of it by reading their bytes directly. A file is
// loaded whole, its ELF section headers are parsed, the version section is found by name, and its
// first note is split into owner and strings. The install test runs the build's install step into
// a temporary folder, then checks the program, the desktop entry and the icons there. A file that
// cannot be opened reads as empty bytes, which the parsers turn into an empty result and the tests
// report as a failure.
std::vector<unsigned char> read_all(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// Copies the bytes instead of casting a pointer, since a field may sit at an unaligned offset. A
// read that would pass the end gives zero, so callers check sizes first where zero could mislead.
template<typename T>
T read_le(std::vector<unsigned char> const& bytes, std::size_t at)
{
    T value {};
    if (at + sizeof(T) <= bytes.size())
        std::memcpy(&value, bytes.data() + at, sizeof(T)); // ELF64 little-endian on this machine's ABI
    return value;
}

// The fields of a section header that the checks need. The name is filled in last, because the
// header holds just an offset into the name table.
struct Section {
    std::string name;
    std::uint32_t type { 0 };
    std::uint64_t flags { 0 };
    std::uint64_t offset { 0 };
    std::uint64_t size { 0 };
};

constexpr std::uint32_t section_type_note = 7;
constexpr std::uint64_t section_flag_alloc = 2;

// The section headers of a little-endian ELF64 file, named from its section-name table; empty when
// the file is no such ELF file or its headers run past its end.
std::vector<Section> elf_sections(std::vector<unsigned char> const& file)
{
    // The size test comes first so that the reads after it stay inside the buffer; 64 bytes is a
    // full ELF64 header. Byte 4 being 2 means 64-bit, and byte 5 being 1 means little-endian. The
    // literal is split after \x7f because E is a hex digit and would otherwise join the escape.
    if (file.size() < 64 || std::memcmp(file.data(), "\x7f" "ELF", 4) != 0 || file[4] != 2 || file[5] != 1)
        return {};
    auto header_offset = read_le<std::uint64_t>(file, 0x28);
    auto entry_size = read_le<std::uint16_t>(file, 0x3A);
    auto count = read_le<std::uint16_t>(file, 0x3C);
    auto names_index = read_le<std::uint16_t>(file, 0x3E);
    // The names_index test also rejects a file with no sections, as 0 >= 0. Widening count to 64
    // bits keeps the product from overflowing int.
    if (entry_size < 64 || names_index >= count || header_offset + std::uint64_t(count) * entry_size > file.size())
        return {};

    std::vector<Section> sections;
    // Name offsets wait here until the headers are read, since the name table's own header can
    // come anywhere among them.
    std::vector<std::uint32_t> name_offsets;
    for (std::uint16_t i = 0; i < count; ++i) {
        std::size_t at = header_offset + std::size_t(i) * entry_size;
        name_offsets.push_back(read_le<std::uint32_t>(file, at));
        sections.push_back({ {}, read_le<std::uint32_t>(file, at + 4), read_le<std::uint64_t>(file, at + 8),
            read_le<std::uint64_t>(file, at + 0x18), read_le<std::uint64_t>(file, at + 0x20) });
    }
    // This reference stays valid because the loop below changes names but adds no sections.
    Section const& names = sections[names_index];
    for (std::size_t i = 0; i < sections.size(); ++i) {
        std::uint64_t at = names.offset + name_offsets[i];
        while (at < file.size() && at < names.offset + names.size && file[at] != 0)
            sections[i].name += char(file[at++]);
    }
    return sections;
}

struct Note {
    std::string owner;
    std::uint32_t type { 0 };
    std::vector<unsigned char> desc;
};

// The first note of a note section: size words, owner and data, each padded to four bytes.
std::optional<Note> first_note(std::vector<unsigned char> const& file, Section const& section)
{
    // 12 bytes are the three leading words: owner size, data size and type.
    if (section.size < 12 || section.offset + section.size > file.size())
        return {};
    auto name_size = read_le<std::uint32_t>(file, section.offset);
    auto desc_size = read_le<std::uint32_t>(file, section.offset + 4);
    // Rounds up to a multiple of four: 6 gives 9 / 4 * 4 = 8, and 8 stays 8. The 64-bit parameter
    // keeps a size near the 32-bit limit from wrapping to a small number and passing the check
    // below.
    auto padded = [](std::uint64_t n) { return (n + 3) / 4 * 4; };
    if (12 + padded(name_size) + padded(desc_size) > section.size)
        return {};
    Note note;
    note.type = read_le<std::uint32_t>(file, section.offset + 8);
    auto name_at = file.begin() + std::ptrdiff_t(section.offset + 12);
    note.owner.assign(name_at, name_at + name_size);
    if (!note.owner.empty() && note.owner.back() == '\0')
        note.owner.pop_back();
    // The data starts after the padded owner, but its own length is taken unpadded. "Gelmo" with
    // its NUL is 6 bytes, padded to 8, so the data begins 12 + 8 = 20 bytes into the section.
    auto desc_at = name_at + std::ptrdiff_t(padded(name_size));
    note.desc.assign(desc_at, desc_at + desc_size);
    return note;
}

// The NUL-ended strings of a note's data, in order.
std::vector<std::string> strings_of(std::vector<unsigned char> const& bytes)
{
    std::vector<std::string> strings;
    std::string current;
    // Bytes after the last NUL are dropped, and two NULs in a row give an empty string. Padding
    // counted into the data size would therefore show up as extra empty strings and fail the
    // comparison.
    for (unsigned char c : bytes) {
        if (c == 0) {
            strings.push_back(current);
            current.clear();
        } else {
            current += char(c);
        }
    }
    return strings;
}

// Returns void because the ASSERT macros leave the function with a plain return. Each assertion
// guards the next step: the iterator and the note are dereferenced after they are known to exist.
void expect_version_record(fs::path const& executable)
{
    auto file = read_all(executable);
    ASSERT_FALSE(file.empty()) << executable << " is missing: build the game first";
    auto sections = elf_sections(file);
    ASSERT_FALSE(sections.empty()) << executable << " is not an ELF64 file";
    auto it = std::find_if(sections.begin(), sections.end(), [](auto& s) { return s.name == ".note.gelmo.version"; });
    ASSERT_NE(it, sections.end()) << executable << " carries no version record";
    EXPECT_EQ(it->type, section_type_note);
    EXPECT_TRUE(it->flags & section_flag_alloc) << "the record should be loaded with the program";
    auto note = first_note(file, *it);
    ASSERT_TRUE(note.has_value()) << "the record's note is cut short";
    EXPECT_EQ(note->owner, "Gelmo");
    EXPECT_EQ(strings_of(note->desc), (std::vector<std::string> { "Juego infantil", "1.00" }));
}

// Gives the command's exit code, or -1 when the shell did not exit normally, which no real exit
// code from 0 to 255 can equal.
int run(std::string const& command)
{
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Single quotes keep spaces, $ and brackets literal in the shell; the path must not contain a
// single quote itself.
std::string quoted(fs::path const& path) { return "'" + path.string() + "'"; }

// Width and height from a PNG's header chunk; nothing when the file is no PNG.
std::optional<std::pair<std::uint32_t, std::uint32_t>> png_size(fs::path const& path)
{
    auto bytes = read_all(path);
    // 24 bytes cover the 8-byte signature, the chunk's length and type, and the two 4-byte sizes
    // read below.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return {};
    auto big_endian = [&](std::size_t at) {
        // The casts come before the shifts so that a high top byte is not shifted into the sign of
        // an int.
        return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    return std::pair { big_endian(16), big_endian(20) };
}

// Owns a new folder and removes it with its contents on destruction, also when a failed ASSERT
// ends the test early. If the folder cannot be made the path stays empty, which the user must
// check.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "gelmo-install-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer.
        if (char* made = mkdtemp(pattern.data()))
            m_path = made;
    }
    ~TemporaryFolder()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        if (!m_path.empty())
            fs::remove_all(m_path, ignored);
    }
    fs::path const& path() const { return m_path; }

private:
    fs::path m_path;
};

}

TEST(ProgramFile, CarriesItsDescriptionAndVersion)
{
    expect_version_record(GELMO_EXECUTABLE);
}

TEST(ProgramFile, InstallsTheProgramItsDesktopEntryAndItsIcons)
{
    TemporaryFolder prefix;
    ASSERT_FALSE(prefix.path().empty());
    ASSERT_EQ(run(std::string(GELMO_CMAKE) + " --install " + quoted(GELMO_BUILD_DIR) + " --prefix " + quoted(prefix.path()) + " >/dev/null"), 0);

    fs::path program = prefix.path() / "bin/gelmo";
    ASSERT_TRUE(fs::is_regular_file(program));
    EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);
    // Repeats the record check on the installed copy, so an install step that dropped the section
    // would fail here.
    expect_version_record(program);

    fs::path entry = prefix.path() / "share/applications/gelmo.desktop";
    ASSERT_TRUE(fs::is_regular_file(entry));
    EXPECT_EQ(run("desktop-file-validate " + quoted(entry)), 0);
    std::string text;
    for (unsigned char c : read_all(entry))
        text += char(c);
    // The newline ending each string pins the end of the value: "Exec=gelmo\n" does not match an
    // entry with arguments after the name.
    for (char const* line : { "Name=Gelmo\n", "Exec=gelmo\n", "Icon=gelmo\n", "Terminal=false\n", "Categories=Game;KidsGame;\n" })
        EXPECT_NE(text.find(line), std::string::npos) << "the desktop entry lacks " << line;

    // The theme's icons are the program icon's own images: its 32 x 32 one in 16 colours and its 16 x 16 one.
    struct Icon {
        std::uint32_t size;
        // Index of the image inside program.ico: { 16, 2 } compares the 16x16 icon with
        // program.ico[2].
        int image;
    };
    for (auto icon : { Icon { 16, 2 }, Icon { 32, 1 } }) {
        std::string folder = std::to_string(icon.size) + "x" + std::to_string(icon.size);
        fs::path installed = prefix.path() / "share/icons/hicolor" / folder / "apps/gelmo.png";
        auto found = png_size(installed);
        ASSERT_TRUE(found.has_value()) << "no " << folder << " icon";
        EXPECT_EQ(*found, std::pair(icon.size, icon.size)) << folder;
        std::string source = std::string(GELMO_ASSETS_DIR) + "/program.ico[" + std::to_string(icon.image) + "]";
        // compare exits with 0 when no pixel differs and with non-zero on a difference or an
        // error. The null: output discards the difference picture, and the redirect hides the
        // pixel count it prints.
        EXPECT_EQ(run("compare -metric AE " + quoted(fs::path(source)) + " " + quoted(installed) + " null: 2>/dev/null"), 0)
            << folder << ": the packaged icon differs from the program icon; convert it again from " << source;
    }
}
