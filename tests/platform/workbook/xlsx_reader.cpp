// Reading saved .xlsx files back in the workbook tests.

#include "xlsx_reader.h"

#include <cctype>
#include <cerrno>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace xlsxtest {

namespace {

// Runs a program with its arguments (no shell) and returns what it wrote to standard output.
std::string runProgram(const std::vector<std::string>& args) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // The child's standard output becomes the pipe's write end. Both original descriptors are
        // then closed, so that the copy on standard output is the child's only hold on the pipe.
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and the status 127 makes the parent throw below.
        _exit(127);
    }
    // The parent must give up its own write end: while it stays open, read never reports the end
    // of the data and the loop below would hang.
    close(pipeFds[1]);
    std::string out;
    char buffer[65536];
    // The output is drained before waitpid, because a child that fills the pipe blocks until
    // someone reads it. A read interrupted by a signal is tried again.
    for (;;) {
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n > 0)
            out.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // unzip exits with a nonzero status when the archive has no such member, so asking for an
    // absent one throws. The SavedSheet constructor counts on this for the shared strings.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(args[0] + " failed on " + args.back());
    return out;
}

// Returns the text after the first open and before the next close. The result is empty when either
// is missing, so callers cannot tell an absent value from an empty one.
std::string between(const std::string& text, const std::string& open, const std::string& close,
                    std::size_t from = 0) {
    const auto start = text.find(open, from);
    if (start == std::string::npos)
        return {};
    const auto end = text.find(close, start + open.size());
    if (end == std::string::npos)
        return {};
    return text.substr(start + open.size(), end - start - open.size());
}

} // namespace

std::string readZipMember(const std::filesystem::path& zip, const std::string& member) {
    return runProgram({"unzip", "-p", zip.string(), member});
}

std::vector<std::string> zipMembers(const std::filesystem::path& zip) {
    const std::string listing = runProgram({"unzip", "-Z1", zip.string()});
    std::vector<std::string> members;
    std::size_t start = 0;
    while (start < listing.size()) {
        const auto end = listing.find('\n', start);
        // On a last line without a newline, end is npos and the length is huge; substr cuts it to
        // what remains, so that line is kept as well.
        members.push_back(listing.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return members;
}

std::string attribute(const std::string& element, const std::string& name) {
    // Only the start tag is searched, so a child's attribute is never taken for the element's own.
    // The space before the name keeps "t" from matching the end of ht="15".
    const std::string tagEnd = element.substr(0, element.find('>'));
    return between(tagEnd, " " + name + "=\"", "\"");
}

// The index counts from 0, as the style and string indexes in the file do. The element comes back
// whole with its tags, or empty when there are too few.
std::string nthElement(const std::string& xml, const std::string& container, const std::string& tag,
                       int index) {
    const std::string inner = between(xml, "<" + container, "</" + container + ">");
    std::size_t at = 0;
    for (int i = 0;; ++i) {
        at = inner.find("<" + tag, at);
        while (at != std::string::npos) {
            // The character after the name must end it: a search for "font" passes over a longer
            // name such as "<fonts".
            const char next = inner[at + tag.size() + 1];
            if (next == ' ' || next == '>' || next == '/')
                break;
            at = inner.find("<" + tag, at + 1);
        }
        if (at == std::string::npos)
            return {};
        const auto startEnd = inner.find('>', at);
        std::size_t end;
        // A self-closing element ends at its own bracket. Otherwise the end lies past the closing
        // tag, whose length is the name plus 3 for "</" and ">": 5 for "</xf>".
        if (inner[startEnd - 1] == '/')
            end = startEnd + 1;
        else
            end = inner.find("</" + tag + ">", startEnd) + tag.size() + 3;
        if (i == index)
            return inner.substr(at, end - at);
        at = end;
    }
}

SavedSheet::SavedSheet(const std::filesystem::path& zip, int sheetNumber)
    : sheet(readZipMember(zip, "xl/worksheets/sheet" + std::to_string(sheetNumber) + ".xml")),
      styles(readZipMember(zip, "xl/styles.xml")), workbook(readZipMember(zip, "xl/workbook.xml")) {
    try {
        sharedStrings = readZipMember(zip, "xl/sharedStrings.xml");
    } catch (const std::exception&) {
        // A workbook without texts has no shared strings.
    }
}

std::string SavedSheet::cell(const std::string& address) const {
    // The quote after the address keeps A1 from matching A10. A cell that is not in the sheet
    // gives an empty string.
    const auto at = sheet.find("<c r=\"" + address + "\"");
    if (at == std::string::npos)
        return {};
    const auto startEnd = sheet.find('>', at);
    // A cell without content closes itself; looking for "</c>" from here would run on into a later
    // cell.
    if (sheet[startEnd - 1] == '/')
        return sheet.substr(at, startEnd + 1 - at);
    const auto end = sheet.find("</c>", startEnd);
    return sheet.substr(at, end + 4 - at);
}

std::string SavedSheet::cellType(const std::string& address) const {
    return attribute(cell(address), "t");
}

std::string SavedSheet::cellRawValue(const std::string& address) const {
    return between(cell(address), "<v>", "</v>");
}

std::string SavedSheet::sharedString(const std::string& address) const {
    const std::string index = cellRawValue(address);
    if (cellType(address) != "s" || index.empty())
        return {};
    return nthElement(sharedStrings, "sst", "si", std::stoi(index));
}

namespace {
std::string decoded(std::string text) {
    // The ampersand comes last, so that text is decoded once only: "&amp;lt;" becomes "&lt;" and
    // not "<".
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), character);
    return text;
}
} // namespace

namespace {
// The characters of a shared string's <si>: all its runs, entities decoded.
std::string stringText(const std::string& si) {
    std::string out;
    for (std::size_t at = si.find("<t"); at != std::string::npos; at = si.find("<t", at + 1)) {
        // Accepts "<t>" and "<t " with attributes, and skips other tags that begin with the same
        // letter.
        const char next = si[at + 2];
        if (next != '>' && next != ' ')
            continue;
        const auto start = si.find('>', at) + 1;
        out += si.substr(start, si.find("</t>", start) - start);
    }
    return decoded(out);
}
} // namespace

std::string SavedSheet::text(const std::string& address) const {
    // Anything but a shared string comes back as the file stores it, with no number format
    // applied.
    if (cellType(address) != "s")
        return cellRawValue(address);
    return stringText(sharedString(address));
}

std::vector<std::pair<int, std::string>> SavedSheet::columnTexts(const std::string& column) const {
    // The shared strings are unpacked once, in file order, so that a cell's index finds its text
    // directly.
    std::vector<std::string> strings;
    for (auto at = sharedStrings.find("<si>"); at != std::string::npos;
         at = sharedStrings.find("<si>", at + 1))
        strings.push_back(
            stringText(sharedStrings.substr(at, sharedStrings.find("</si>", at) - at)));
    std::vector<std::pair<int, std::string>> texts;
    const std::string open = "<c r=\"" + column;
    for (auto at = sheet.find(open); at != std::string::npos; at = sheet.find(open, at + 1)) {
        const auto digits = at + open.size();
        if (digits >= sheet.size() || !std::isdigit(static_cast<unsigned char>(sheet[digits])))
            continue; // another column whose letters begin with these
        const auto startEnd = sheet.find('>', at);
        if (sheet[startEnd - 1] == '/')
            continue; // no value
        const std::string element = sheet.substr(at, sheet.find("</c>", startEnd) + 4 - at);
        const std::string value = between(element, "<v>", "</v>");
        std::string text = value;
        if (attribute(element, "t") == "s" && !value.empty())
            text = strings.at(static_cast<std::size_t>(std::stoul(value)));
        // The row is the digits between the column letters and the closing quote: 12 for "A12".
        texts.emplace_back(std::stoi(sheet.substr(digits, sheet.find('"', digits) - digits)), text);
    }
    return texts;
}

namespace {
std::string xfOf(const SavedSheet& saved, const std::string& address) {
    // The cell's "s" is an index into cellXfs. Without one, or without the cell itself, the first
    // format applies.
    const std::string s = attribute(saved.cell(address), "s");
    return nthElement(saved.styles, "cellXfs", "xf", s.empty() ? 0 : std::stoi(s));
}
} // namespace

std::string SavedSheet::numberFormat(const std::string& address) const {
    const std::string id = attribute(xfOf(*this, address), "numFmtId");
    // Format 0 is the built-in General, which needs no numFmt entry in the styles.
    if (id.empty() || id == "0")
        return "General";
    return between(styles, "<numFmt numFmtId=\"" + id + "\" formatCode=\"", "\"");
}

std::string SavedSheet::border(const std::string& address) const {
    const std::string id = attribute(xfOf(*this, address), "borderId");
    return nthElement(styles, "borders", "border", id.empty() ? 0 : std::stoi(id));
}

std::string SavedSheet::font(const std::string& address) const {
    const std::string id = attribute(xfOf(*this, address), "fontId");
    return nthElement(styles, "fonts", "font", id.empty() ? 0 : std::stoi(id));
}

std::string SavedSheet::format(const std::string& address) const {
    return xfOf(*this, address);
}

} // namespace xlsxtest
