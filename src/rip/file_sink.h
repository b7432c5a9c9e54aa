#pragma once
// A menu's bytes into a file that replaces its target only on commit().
#include <string_view>

#include "base/atomic_file_writer.h"
#include "rip/rip_page.h"

namespace talvor {

class FileSink final : public RipSink {
 public:
  explicit FileSink(AtomicFileWriter& file) : file_(file) {}
  void write(std::string_view bytes) override { file_.write(bytes); }

 private:
  AtomicFileWriter& file_;
};

}  // namespace talvor
