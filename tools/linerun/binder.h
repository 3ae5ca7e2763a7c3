#pragma once
#include <string>
#include <vector>

#include "startup/bundle.h"

namespace linerun::tool {

// A resource given on the command line as TYPE:NAME=FILE.
struct ResourceOption {
  std::string type;
  std::string name;
  std::string file;
};

// Splits TYPE:NAME=FILE; false when a part is missing.
bool ParseResourceOption(const std::string& written, ResourceOption& option);

// Every TYPE:NAME=FILE given; false with `error` naming the first malformed one.
bool ParseResourceOptions(const std::vector<std::string>& written, std::vector<ResourceOption>& options,
                          std::string& error);

// Loads the files of the resource options into a directory; on failure
// `error` names what could not be read or is too large to carry.
bool LoadResources(const std::vector<ResourceOption>& options, ResourceDirectory& directory,
                   std::string& error);

// The bytes of a bound executable, into `image`: the engine stub followed
// by a bundle holding the scrambled program and the extra resources. False,
// with `error` set, when they are too large to be bundled.
bool BindProgram(const std::vector<uint8_t>& stub, const std::string& tokenized,
                 const ResourceDirectory& extra, std::vector<uint8_t>& image, std::string& error);

}  // namespace linerun::tool
