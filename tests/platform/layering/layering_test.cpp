// The layers of the program. The computing folders (listed in this test's CMakeLists.txt) use no
// Qt: no file of theirs includes a Qt header and no target of theirs links Qt, however far down;
// the engine and the strips link no spreadsheet model either. Window folders (windows/) are the
// exception to the include rule. A lower folder includes nothing of a higher one. Folders that do
// not exist yet pass. Each check is also shown to fail on a planted fault.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ---- The link closure written at configure time ------------------------------------------------

struct TargetLinks {
    // Read back from one line of the closure file: "target engine grendolt platform_errors" gives
    // folder "engine", target "grendolt" and one library.
    std::string folder;
    std::string target;
    // Every word after the target name, in file order; empty if the line stops at the target.
    std::vector<std::string> libraries;
};

// The parsed closure file. Each kind of line fills its own list, so the planted target never
// reaches the checks of the real tree, which read only targets.
struct LinkClosure {
    std::vector<std::string> qtFreeFolders;
    // Folders in which a workbook library counts as forbidden too. Qt needs no such lookup:
    // forbiddenLinks reports it for any folder.
    std::vector<std::string> noWorkbookFolders;
    std::vector<TargetLinks> targets;
    std::vector<TargetLinks> planted;
};

// Takes a stream rather than a path so that tests can feed it text. The first word of each line
// selects the list; blank lines and lines of another kind are skipped. A stream that failed to
// open yields no lines and so an empty closure, not an error, which is why the tree tests assert
// that the lists they need are filled before judging them.
LinkClosure readClosure(std::istream& in) {
    LinkClosure closure;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        // The conditional below yields a reference to one of the two vectors, so push_back changes
        // the closure itself and not a copy.
        if (kind == "qt-free" || kind == "no-workbook") {
            std::string folder;
            words >> folder;
            (kind == "qt-free" ? closure.qtFreeFolders : closure.noWorkbookFolders)
                .push_back(folder);
        } else if (kind == "target" || kind == "planted") {
            TargetLinks links;
            words >> links.folder >> links.target;
            for (std::string library; words >> library;)
                links.libraries.push_back(library);
            (kind == "target" ? closure.targets : closure.planted).push_back(links);
        }
    }
    return closure;
}

LinkClosure builtClosure() {
    std::ifstream in(KELVARIN_LINK_CLOSURE);
    return readClosure(in);
}

// Matches a target name, a bare library name or a file path. Qt must stand at the start or after
// "/" or ":", optionally behind "lib", and be followed, after any version digits, by "::", a
// capital, ".so" or the end. In "/usr/lib/libQt6Core.so.6" the match runs from the last slash to
// the "C"; "Quartz" fails at its second letter.
bool isQtLibrary(const std::string& library) {
    static const std::regex qt(R"((^|[/:])(lib)?Qt[0-9]*(::|[A-Z]|\.so|$))");
    return std::regex_search(library, qt);
}

// The program's own wrapper is matched by its exact name, the external library by substring, so
// "PkgConfig::XLSXWRITER" and a file path both count. The search is case sensitive, hence the two
// spellings.
bool isWorkbookLibrary(const std::string& library) {
    return library == "platform_workbook" || library.find("xlsxwriter") != std::string::npos ||
           library.find("XLSXWRITER") != std::string::npos;
}

bool inList(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// "folder target: library" for every forbidden link.
std::vector<std::string> forbiddenLinks(const LinkClosure& closure,
                                        const std::vector<TargetLinks>& targets) {
    // Results keep the order of the targets and of their libraries, which the planted test relies
    // on when it compares by index.
    std::vector<std::string> found;
    for (const auto& t : targets)
        for (const auto& library : t.libraries) {
            const bool qt = isQtLibrary(library);
            // The workbook library is forbidden only by folder: with only engine listed, a target
            // of app/data may link platform_workbook while one of engine may not. Planted targets
            // carry the folder "planted", which stands in no list, so it is named here.
            const bool workbook =
                isWorkbookLibrary(library) &&
                (inList(closure.noWorkbookFolders, t.folder) || t.folder == "planted");
            if (qt || workbook)
                found.push_back(t.folder + " " + t.target + ": " + library);
        }
    return found;
}

// "folder target: library" for every program library (app/) that a report target links.
std::vector<std::string> programLinksOfReports(const std::vector<TargetLinks>& targets) {
    // rfind with position 0 tests for a prefix: "kelvarin_design" counts, a name with "kelvarin"
    // further in does not. Targets of other folders are passed over, since program libraries may
    // link one another.
    std::vector<std::string> found;
    for (const auto& t : targets)
        if (t.folder == "report")
            for (const auto& library : t.libraries)
                if (library.rfind("kelvarin", 0) == 0)
                    found.push_back(t.folder + " " + t.target + ": " + library);
    return found;
}

// Gives one line per finding, for the message of a failed expectation.
std::string listing(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines)
        text += l + "\n";
    return text;
}

// ---- Includes -----------------------------------------------------------------------------------

bool isSource(const fs::path& p) {
    // Extensions are compared with their dot and in lower case.
    static const std::vector<std::string> exts = {".h", ".hpp", ".cpp", ".cc", ".cxx", ".inl"};
    return inList(exts, p.extension().string());
}

// Compares whole path components, so "windows_list.cpp" or a folder "mywindows" does not count.
bool underWindows(const fs::path& relative) {
    for (const auto& part : relative)
        if (part == "windows")
            return true;
    return false;
}

// Calls visit(file relative to root, line number, line) for every include line of every source
// under root/folder.
void eachLine(const fs::path& root, const std::string& folder,
              const std::function<void(const fs::path&, int, const std::string&)>& visit) {
    const fs::path base = root / folder;
    // Without this return the directory iterator would throw for a folder that is not there.
    if (!fs::exists(base))
        return;
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
        if (!entry.is_regular_file() || !isSource(entry.path()))
            continue;
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            // Counted before the filter, so that the number is the line's place in the file and
            // not its place among the includes.
            ++number;
            // Only preprocessor lines can include anything.
            if (line.find('#') != std::string::npos && line.find("include") != std::string::npos)
                visit(fs::relative(entry.path(), root), number, line);
        }
    }
}

std::vector<std::string> qtIncludes(const fs::path& root, const std::vector<std::string>& folders) {
    // Matches a header named directly, as in <QString>, or through its module, as in
    // <QtWidgets/QDialog>. The Q must follow the bracket or quote, so a project header in a folder
    // is not taken for Qt.
    static const std::regex qtInclude(
        R"(^\s*#\s*include\s*[<"](Q[A-Za-z0-9_]*|Qt[A-Za-z]*/[^>"]*)[>"])");
    std::vector<std::string> found;
    for (const auto& folder : folders)
        eachLine(root, folder, [&](const fs::path& file, int number, const std::string& line) {
            // The path is taken relative to the folder being checked, so only a "windows"
            // component below that folder exempts the file.
            if (underWindows(fs::relative(file, folder)))
                return;
            if (std::regex_search(line, qtInclude))
                found.push_back(file.string() + ":" + std::to_string(number) + ": " + line);
        });
    return found;
}

// A folder whose files must not include the headers under any of the higher prefixes, except the
// headers listed as allowed.
struct IncludeRule {
    // Relative to the source root; all folders below it are covered, including windows folders.
    std::string folder;
    // Matched against the start of the header as written. The closing slash matters: "app/"
    // catches "app/data/x.h" but not "application/x.h".
    std::vector<std::string> higher;
    // Compared as whole header names, not as prefixes, and consulted before higher.
    std::vector<std::string> allowed = {};
};

// Rules are independent of one another: a folder without an entry is not checked, and a higher
// layer has to be named in each rule that forbids it.
const std::vector<IncludeRule> includeRules = {
    {"strips", {"engine/"}},
    {"bardata", {"engine/"}},
    {"engine", {"app/"}},
    {"app/data", {"app/design/"}},
    {"platform",
     {"strips/", "engine/", "diagnostics/", "bardata/", "anchordb/", "controls/", "report/",
      "app/"}},
    // Result pages and reports read the engine's model, never the run's internals; the reports
    // read the engine object handed to them and nothing of the program above them.
    {"app/results", {"engine/run/"}, {"engine/run/combination_kind.h"}},
    {"report",
     {"engine/run/", "app/"},
     {"engine/run/combination_kind.h", "engine/run/interaction.h"}},
};

// Runs every rule over its folder. Findings come rule by rule and, within a folder, in the
// unspecified order of the directory iterator, so callers that compare by index sort them first.
std::vector<std::string> upwardIncludes(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::string> found;
    for (const auto& rule : includeRules)
        eachLine(root, rule.folder, [&](const fs::path& file, int number, const std::string& line) {
            std::smatch m;
            if (!std::regex_search(line, m, include))
                return;
            // Copies the text between the delimiters, without them, so that it can be compared
            // with the rule's entries.
            const std::string header = m[1];
            if (inList(rule.allowed, header))
                return;
            for (const auto& prefix : rule.higher)
                if (header.rfind(prefix, 0) == 0)
                    found.push_back(file.string() + ":" + std::to_string(number) + ": " + line);
        });
    return found;
}

// ---- The tree
// ------------------------------------------------------------------------------------

TEST(Layering, ComputingFoldersIncludeNoQt) {
    const auto closure = builtClosure();
    // An empty folder list would leave nothing to scan and the test would pass without checking
    // anything.
    ASSERT_FALSE(closure.qtFreeFolders.empty()) << "no link closure at " << KELVARIN_LINK_CLOSURE;
    const auto found = qtIncludes(KELVARIN_SOURCE_DIR, closure.qtFreeFolders);
    EXPECT_TRUE(found.empty()) << listing(found);
}

TEST(Layering, ComputingTargetsLinkNoQt) {
    const auto closure = builtClosure();
    ASSERT_FALSE(closure.targets.empty()) << "no link closure at " << KELVARIN_LINK_CLOSURE;
    // The engine is among them, and the closure goes below its direct links.
    const auto engine = std::find_if(closure.targets.begin(), closure.targets.end(),
                                     [](const TargetLinks& t) { return t.target == "grendolt"; });
    // Fatal, because the next line dereferences the iterator.
    ASSERT_NE(engine, closure.targets.end());
    EXPECT_TRUE(inList(engine->libraries, "platform_errors"));
    const auto found = forbiddenLinks(closure, closure.targets);
    EXPECT_TRUE(found.empty()) << listing(found);
}

TEST(Layering, ReportsLinkNoProgramLibrary) {
    const auto closure = builtClosure();
    const auto reports = std::count_if(closure.targets.begin(), closure.targets.end(),
                                       [](const TargetLinks& t) { return t.folder == "report"; });
    // Guards against an empty pass: with no target in the report folder, programLinksOfReports
    // finds nothing.
    ASSERT_GT(reports, 0) << "no report target in " << KELVARIN_LINK_CLOSURE;
    const auto found = programLinksOfReports(closure.targets);
    EXPECT_TRUE(found.empty()) << listing(found);
}

TEST(Layering, LowerFoldersIncludeNothingOfHigherOnes) {
    const auto found = upwardIncludes(KELVARIN_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << listing(found);
}

// ---- The checks fail on planted faults
// ------------------------------------------------------------

TEST(Layering, CheckRecognisesAPlantedQtLink) {
    const auto closure = builtClosure();
    // A target of this test's CMakeLists.txt that links Qt and the spreadsheet model two steps
    // down, walked by the same function as the tree.
    ASSERT_EQ(closure.planted.size(), 1u);
    const auto found = forbiddenLinks(closure, closure.planted);
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const std::string& f) {
        return f.find("Qt6::Core") != std::string::npos;
    })) << listing(found);
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const std::string& f) {
        return f.find("platform_workbook") != std::string::npos;
    })) << listing(found);
    // Nothing else of the planted target counts: platform_errors is fine.
    EXPECT_FALSE(std::any_of(found.begin(), found.end(), [](const std::string& f) {
        return f.find("platform_errors") != std::string::npos;
    })) << listing(found);

    // The names Qt reaches a link by, and names that only look alike.
    for (const char* qt : {"Qt6::Core", "Qt6::Widgets", "Qt5::Gui", "/usr/lib/libQt6Core.so.6",
                           "Qt6Widgets", "Qt::Core"})
        EXPECT_TRUE(isQtLibrary(qt)) << qt;
    for (const char* other : {"platform_errors", "grendolt", "PkgConfig::XLSXWRITER", "Quartz",
                              "Threads::Threads", "m"})
        EXPECT_FALSE(isQtLibrary(other)) << other;

    // Two findings are expected: the workbook under engine, which is listed, and Qt under
    // app/data. The workbook under app/data is allowed because no-workbook names only engine.
    std::istringstream text("qt-free engine\nno-workbook engine\n"
                            "target engine grendolt platform_errors platform_workbook\n"
                            "target app/data kelvarin_data platform_workbook Qt6::Core\n");
    const auto planted = readClosure(text);
    const auto lines = forbiddenLinks(planted, planted.targets);
    ASSERT_EQ(lines.size(), 2u) << listing(lines);
    EXPECT_EQ(lines[0], "engine grendolt: platform_workbook");
    EXPECT_EQ(lines[1], "app/data kelvarin_data: Qt6::Core");
}

TEST(Layering, CheckRecognisesPlantedIncludes) {
    // Each test that plants files uses a directory name of its own, so one does not delete
    // another's tree.
    const fs::path root = fs::temp_directory_path() / "layering";
    // Clears what an earlier run may have left: a failed ASSERT returns before the remove_all at
    // the end.
    fs::remove_all(root);
    fs::create_directories(root / "engine/model");
    fs::create_directories(root / "report/frame/windows");
    fs::create_directories(root / "strips");
    fs::create_directories(root / "app/data");
    fs::create_directories(root / "platform/text");
    // The temporary stream is destroyed at the end of the statement, which writes and closes the
    // file before the scan reads it.
    std::ofstream(root / "engine/model/a.cpp") << "#include <vector>\n#include <QString>\n";
    std::ofstream(root / "report/frame/windows/b.cpp") << "#include <QtWidgets/QDialog>\n";
    std::ofstream(root / "strips/c.cpp") << "#include \"strips/members.h\"\n"
                                            "#include \"engine/model/anchor.h\"\n";
    std::ofstream(root / "app/data/d.h") << "#include \"app/data/project_data.h\"\n"
                                            "  #  include \"app/design/run_results.h\"\n";
    std::ofstream(root / "platform/text/e.cpp") << "#include \"app/data/project_data.h\"\n";
    std::ofstream(root / "report/frame/f.cpp") << "#include \"engine/run/combination_kind.h\"\n"
                                                  "#include \"engine/model/loads.h\"\n"
                                                  "#include \"engine/run/tension_run.h\"\n";

    // Only a.cpp counts; b.cpp includes Qt too but lies under windows.
    const auto qt = qtIncludes(root, {"engine", "report"});
    ASSERT_EQ(qt.size(), 1u) << listing(qt);
    EXPECT_NE(qt[0].find("engine/model/a.cpp:2"), std::string::npos);

    auto upward = upwardIncludes(root);
    std::sort(upward.begin(), upward.end());
    ASSERT_EQ(upward.size(), 4u) << listing(upward);
    EXPECT_NE(upward[0].find("app/data/d.h:2"), std::string::npos);
    EXPECT_NE(upward[1].find("platform/text/e.cpp:1"), std::string::npos);
    EXPECT_NE(upward[2].find("report/frame/f.cpp:3"), std::string::npos);
    EXPECT_NE(upward[3].find("strips/c.cpp:2"), std::string::npos);
    fs::remove_all(root);
}

TEST(Layering, CheckRecognisesTheProgramBelowTheReports) {
    const fs::path root = fs::temp_directory_path() / "layering-report";
    fs::remove_all(root);
    fs::create_directories(root / "report/frame/windows");
    fs::create_directories(root / "report/results");
    std::ofstream(root / "report/frame/html.cpp") << "#include \"engine/run/interaction.h\"\n"
                                                     "#include \"app/design/design_results.h\"\n";
    std::ofstream(root / "report/frame/windows/viewer.cpp")
        << "#include \"app/data/program_state.h\"\n";
    std::ofstream(root / "report/results/sheet.cpp") << "#include \"engine/model/loads.h\"\n"
                                                        "#include \"application/x.h\"\n";
    auto upward = upwardIncludes(root);
    std::sort(upward.begin(), upward.end());
    // The viewer counts although it lies under windows, since that exemption covers Qt only. In
    // sheet.cpp neither line counts: engine/model/ is open to reports and "application/" is not
    // "app/".
    ASSERT_EQ(upward.size(), 2u) << listing(upward);
    EXPECT_NE(upward[0].find("report/frame/html.cpp:2"), std::string::npos);
    EXPECT_NE(upward[1].find("report/frame/windows/viewer.cpp:1"), std::string::npos);
    fs::remove_all(root);

    std::istringstream text("target report vantrel grendolt platform_text\n"
                            "target report vantrel_windows vantrel kelvarin_design Qt6::Widgets\n"
                            "target app/design kelvarin_design kelvarin_data\n");
    // Only the kelvarin_design link of vantrel_windows is reported. Its Qt link is not this
    // function's concern, and the app/design target may link kelvarin_data.
    const auto lines = programLinksOfReports(readClosure(text).targets);
    ASSERT_EQ(lines.size(), 1u) << listing(lines);
    EXPECT_EQ(lines[0], "report vantrel_windows: kelvarin_design");
}

TEST(Layering, DesignWindowsMayUseQtButTheDesignRunMayNot) {
    fs::path root = fs::temp_directory_path() / "layering-design";
    fs::remove_all(root);
    fs::create_directories(root / "app/design/windows");
    std::ofstream(root / "app/design/windows/frmdesignoptions.cpp") << "#include <QDialog>\n";
    std::ofstream(root / "app/design/design_factors.cpp") << "#include <QString>\n";
    // The folder is given as app/design, so the windows part lies below it and exempts the dialog
    // but not the file beside it.
    auto found = qtIncludes(root, {"app/design"});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("app/design/design_factors.cpp:1"), std::string::npos);
    fs::remove_all(root);
}

} // namespace
