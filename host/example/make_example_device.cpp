// Writes the start-up files of the example device into a folder:
//   settings.bin   the 100-byte settings block
//   uservars.bin   the 228-byte user-variable block with its protection bitmap
//   uiconfig.bin   the user-interface configuration: four pages
//   program.bin    the block program: heating, schedule, mode script, blinds and light
//   flash.img      the flash store image with four pictures
//   script.txt     the example host's walk through the device
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "host/example/example_device.h"
#include "host/example/example_walk.h"

namespace {

bool Write(const std::string& path, const void* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) {
    std::fprintf(stderr, "make_example_device: cannot write %s\n", path.c_str());
    return false;
  }
  bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) std::fprintf(stderr, "make_example_device: cannot write %s\n", path.c_str());
  return ok;
}

bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  return Write(path, bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_example_device OUTPUT_FOLDER\n");
    return 2;
  }
  std::string dir = argv[1];
  if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
    std::perror(dir.c_str());
    return 1;
  }
  const std::string script = example::WalkScript();
  bool ok = Write(dir + "/settings.bin", example::SettingsBlock()) &&
            Write(dir + "/uservars.bin", example::UserVarBlock()) &&
            Write(dir + "/uiconfig.bin", example::UiConfigBlock()) &&
            Write(dir + "/program.bin", example::ProgramBlock()) &&
            Write(dir + "/flash.img", example::FlashImage()) &&
            Write(dir + "/script.txt", script.data(), script.size());
  return ok ? 0 : 1;
}
