// The include layering of the sources. A module is a file pair (foo.h + foo.cpp); module A depends
// on module B when a file of A includes a header of B.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What a folder's files may include besides their own folder: the "may include" column of the
// README's folder table. A row names a folder (its files are the ones checked, subfolders apart)
// or one file, which may include what its folder may and more; an entry names a folder or a header.
const std::map<std::string, std::vector<std::string>> kMayInclude = {
    {"engine/", {}},
    {"expr/", {"device/"}},
    {"modbus_master/", {}},
    {"blocks/", {"engine/", "expr/", "modbus_master/", "device/"}},
    {"device/", {}},
    {"device/links.cpp", {"blocks/program.h", "ui/ui.h"}},
    {"host/", {"device/"}},
    {"host/example/", {"host/roomctl.h", "host/roomctl_binder.h", "ui/fonts/"}},
    {"ui/", {"ui/fonts/", "device/"}},
    {"ui/fonts/", {"ui/", "device/"}},
};

// Modules that may depend on each other.
const std::set<std::set<std::string>> kAllowedCircles = {
    {"engine/circuit", "engine/component"},  // a composite: the components know the circuit they are in
};

using Graph = std::map<std::string, std::set<std::string>>;  // module -> the modules it depends on

struct Include {
  std::string file;    // the including file, from the source root
  std::string header;  // the file it names, from the source root
};

std::string Folder(const std::string& file) { return file.substr(0, file.rfind('/') + 1); }
std::string Module(const std::string& file) { return file.substr(0, file.rfind('.')); }

// The #include "..." lines of the checked folders. A name is looked for from the source root, then
// from the including file's folder; a name found in neither (such as "lvgl.h") is left out.
std::vector<Include> ReadIncludes(const fs::path& root, std::set<std::string>& files) {
  static const std::regex kLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> out;
  for (const auto& row : kMayInclude) {
    if (row.first.back() != '/') continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(root / row.first)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".c")) continue;
      const std::string file = entry.path().lexically_relative(root).generic_string();
      files.insert(file);
      std::ifstream in(entry.path());
      std::smatch m;
      for (std::string line; std::getline(in, line);) {
        if (!std::regex_search(line, m, kLine)) continue;
        for (const fs::path& base : {root, entry.path().parent_path()}) {
          const fs::path found = (base / m[1].str()).lexically_normal();
          if (!fs::is_regular_file(found)) continue;
          out.push_back({file, found.lexically_relative(root).generic_string()});
          break;
        }
      }
    }
  }
  return out;
}

// The strongly connected components of more than one module.
std::vector<std::set<std::string>> Circles(const Graph& graph) {
  std::map<std::string, std::set<std::string>> reach;  // every module a module leads to
  for (const auto& node : graph) {
    std::set<std::string>& seen = reach[node.first];
    std::vector<std::string> todo(node.second.begin(), node.second.end());
    while (!todo.empty()) {
      const std::string m = todo.back();
      todo.pop_back();
      if (!seen.insert(m).second) continue;
      const auto next = graph.find(m);
      if (next != graph.end()) todo.insert(todo.end(), next->second.begin(), next->second.end());
    }
  }
  std::set<std::set<std::string>> circles;
  for (const auto& node : reach) {
    std::set<std::string> circle = {node.first};
    for (const std::string& m : node.second) {
      const auto back = reach.find(m);
      if (back != reach.end() && back->second.count(node.first) != 0) circle.insert(m);
    }
    if (circle.size() > 1) circles.insert(circle);
  }
  return {circles.begin(), circles.end()};
}

bool RowAllows(const std::string& row, const std::string& header) {
  const auto it = kMayInclude.find(row);
  if (it == kMayInclude.end()) return false;
  for (const std::string& entry : it->second) {
    if (entry == header || entry == Folder(header)) return true;
  }
  return false;
}

class ModuleLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    includes_ = ReadIncludes(RC_SOURCE_ROOT, files_);
    // Every row names sources there are, so a moved folder or file cannot pass unchecked.
    for (const auto& row : kMayInclude) {
      bool found = false;
      for (const std::string& f : files_) found = found || f == row.first || Folder(f) == row.first;
      ASSERT_TRUE(found) << "the folder table's row " << row.first << " names no source file under " << RC_SOURCE_ROOT;
    }
  }

  std::set<std::string> files_;
  std::vector<Include> includes_;
};

TEST_F(ModuleLayout, NoModulesDependOnEachOtherInACircle) {
  Graph graph;
  for (const std::string& f : files_) graph[Module(f)];
  for (const Include& inc : includes_) {
    if (Module(inc.file) != Module(inc.header)) graph[Module(inc.file)].insert(Module(inc.header));
  }
  for (const std::set<std::string>& circle : Circles(graph)) {
    if (kAllowedCircles.count(circle) != 0) continue;
    std::ostringstream msg;
    msg << circle.size() << " modules depend on each other in a circle; what each depends on inside it:";
    for (const std::string& m : circle) {
      msg << "\n  " << m << " ->";
      for (const std::string& dep : graph[m]) {
        if (circle.count(dep) != 0) msg << ' ' << dep;
      }
    }
    ADD_FAILURE() << msg.str();
  }
}

TEST_F(ModuleLayout, EveryIncludeIsOneTheFolderTableAllows) {
  for (const Include& inc : includes_) {
    const std::string folder = Folder(inc.file);
    if (Folder(inc.header) == folder || RowAllows(folder, inc.header) || RowAllows(inc.file, inc.header)) continue;
    ADD_FAILURE() << inc.file << " includes " << inc.header << ", outside what the folder table lets " << folder
                  << " include";
  }
}

TEST(ModuleCircles, EachCircleIsFoundOnceWithAllItsModules) {
  const Graph graph = {
      {"a", {"b"}}, {"b", {"c"}}, {"c", {"a", "d"}},  // a circle of three that leads on to d
      {"d", {"e"}}, {"e", {}},                        // a chain: no circle
      {"f", {"g"}}, {"g", {"f", "a"}},                // a pair that leads into the first circle
      {"h", {"h"}},                                   // a module on its own
  };
  const std::vector<std::set<std::string>> want = {{"a", "b", "c"}, {"f", "g"}};
  EXPECT_EQ(Circles(graph), want);
}

}  // namespace
