// The folders are layers: each includes only folders below it, and no two
// files include each other, however long the way round. Read from the
// sources themselves, so a new include that runs up fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// From the bottom. Folders of one rank are beside each other: neither
// includes the other.
struct Layer {
  const char* folder;
  int rank;
};
constexpr Layer kLayers[] = {
    {"model", 0},                                                        // the document, no Qt
    {"braille", 1},                                                      // braille, no Qt
    {"io", 2},                                                           // files; captions read through braille
    {"platform", 3},                                                     // Canvas, fonts, dialogs seam, printer
    {"draw", 4},                                                         // every surface's drawing
    {"ui", 5},         {"cli", 5},                                       // what the windows share; kelmo
    {"writer", 6},     {"palettes", 6}, {"print", 6}, {"options", 6},    // the windows
    {"app", 7},                                                          // the editor, which opens them
};
// Folders outside the layers: they may include anything.
constexpr const char* kOutside[] = {"tests", "bench", "fuzz", "desktop", "build", "cmake"};

// One #include "folder/file.h" of a file; files are named by folder and
// stem, so a header and its source are one file here.
struct Include {
  std::string from, to;
};

std::string FolderOf(const std::string& file) { return file.substr(0, file.find('/')); }

const Layer* LayerOf(const std::string& folder) {
  for (const Layer& l : kLayers)
    if (folder == l.folder) return &l;
  return nullptr;
}

// "draw/mark_painter -> draw/sheet_drawing" for an include that runs up, beside
// or to a folder of no layer.
std::vector<std::string> ArrowsNotDown(const std::vector<Include>& includes) {
  std::vector<std::string> wrong;
  for (const Include& i : includes) {
    const std::string from = FolderOf(i.from), to = FolderOf(i.to);
    if (from == to) continue;
    const Layer* a = LayerOf(from);
    const Layer* b = LayerOf(to);
    if (!a || !b || a->rank <= b->rank) wrong.push_back(i.from + " -> " + i.to);
  }
  return wrong;
}

// Every round of includes, as "a -> b -> a", once each (from its least file).
std::vector<std::string> Cycles(const std::vector<Include>& includes) {
  std::map<std::string, std::set<std::string>> next;
  for (const Include& i : includes)
    if (i.from != i.to) next[i.from].insert(i.to);
  std::set<std::string> found;
  // A depth-first walk from each file that reports the ways back to it
  // through files greater than it.
  for (const auto& [start, unused] : next) {
    std::vector<std::string> path{start};
    std::set<std::string> onPath{start};
    std::function<void(const std::string&)> walk = [&](const std::string& at) {
      for (const std::string& to : next[at]) {
        if (to == start) {
          std::string text;
          for (const std::string& p : path) text += p + " -> ";
          found.insert(text + start);
        } else if (to > start && !onPath.count(to)) {
          path.push_back(to);
          onPath.insert(to);
          walk(to);
          onPath.erase(to);
          path.pop_back();
        }
      }
    };
    walk(start);
  }
  return {found.begin(), found.end()};
}

std::vector<Include> IncludesOf(const std::string& file, std::istream& text) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([a-z_]+/[A-Za-z0-9_]+)\.h")");
  std::vector<Include> out;
  std::string line;
  std::smatch m;
  while (std::getline(text, line))
    if (std::regex_search(line, m, kInclude)) out.push_back({file, m[1]});
  return out;
}

std::vector<Include> ProgramIncludes() {
  std::vector<Include> all;
  for (const Layer& l : kLayers)
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(KELMO_SOURCE_DIR) / l.folder)) {
      const fs::path& p = e.path();
      if (p.extension() != ".h" && p.extension() != ".cpp") continue;
      std::ifstream in(p);
      for (Include& i : IncludesOf(std::string(l.folder) + "/" + p.stem().string(), in)) all.push_back(i);
    }
  return all;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

TEST(IncludeLayers, EveryFolderIncludesOnlyFoldersBelowIt) {
  const std::vector<Include> includes = ProgramIncludes();
  ASSERT_GT(includes.size(), 100u) << "the sources were not found under " << KELMO_SOURCE_DIR;
  EXPECT_EQ(Lines(ArrowsNotDown(includes)), "");
}

TEST(IncludeLayers, NoFilesIncludeEachOther) { EXPECT_EQ(Lines(Cycles(ProgramIncludes())), ""); }

TEST(IncludeLayers, EveryFolderOfSourcesHasItsLayer) {
  for (const fs::directory_entry& e : fs::directory_iterator(KELMO_SOURCE_DIR)) {
    const std::string name = e.path().filename().string();
    if (!e.is_directory() || name[0] == '.' || LayerOf(name) ||
        std::any_of(std::begin(kOutside), std::end(kOutside), [&](const char* o) { return name.rfind(o, 0) == 0; }))
      continue;
    for (const fs::directory_entry& f : fs::directory_iterator(e.path()))
      EXPECT_NE(f.path().extension(), ".cpp") << name << "/ holds sources but is in no layer";
  }
}

// The check itself, on small made-up trees.
TEST(IncludeLayers, TheCheckSeesArrowsUpOrBesideAndRoundsOfIncludes) {
  struct Case {
    const char* what;
    std::vector<Include> includes;
    std::vector<std::string> notDown, cycles;
  };
  const Case cases[] = {
      {"down is fine", {{"app/main_window", "ui/sheet_view"}, {"ui/sheet_view", "model/diagram"}}, {}, {}},
      {"up", {{"ui/editor_link", "app/main_window"}}, {"ui/editor_link -> app/main_window"}, {}},
      {"beside", {{"writer/window", "options/placement"}}, {"writer/window -> options/placement"}, {}},
      {"no layer", {{"draw/a", "widgets/b"}}, {"draw/a -> widgets/b"}, {}},
      {"two files of one folder", {{"draw/a", "draw/b"}, {"draw/b", "draw/a"}}, {}, {"draw/a -> draw/b -> draw/a"}},
      {"three round",
       {{"draw/c", "draw/a"}, {"draw/a", "draw/b"}, {"draw/b", "draw/c"}, {"draw/b", "model/d"}},
       {},
       {"draw/a -> draw/b -> draw/c -> draw/a"}},
      {"a chain is no round", {{"draw/a", "draw/b"}, {"draw/b", "draw/c"}, {"draw/a", "draw/c"}}, {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArrowsNotDown(c.includes), c.notDown) << c.what;
    EXPECT_EQ(Cycles(c.includes), c.cycles) << c.what;
  }
}

TEST(IncludeLayers, OnlyQuotedFolderIncludesCount) {
  std::istringstream text(
      "#include \"draw/sheet_drawing.h\"\n#include <QImage>\n  #  include \"model/diagram.h\"  // why\n"
      "#include \"kelmo_version.h\"\n// #include \"app/main_window.h\" is not this line's\n");
  const std::vector<Include> read = IncludesOf("ui/x", text);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].to, "draw/sheet_drawing");
  EXPECT_EQ(read[1].to, "model/diagram");
}

}  // namespace
