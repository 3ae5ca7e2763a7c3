#include "linerun/binder.h"

#include "platform/file_questions.h"
#include "platform/platform.h"
#include "startup/scrambler.h"

namespace linerun::tool {

bool ParseResourceOption(const std::string& written, ResourceOption& option) {
  const size_t colon = written.find(':');
  if (colon == std::string::npos) return false;
  const size_t equals = written.find('=', colon + 1);
  if (equals == std::string::npos) return false;
  option.type = written.substr(0, colon);
  option.name = written.substr(colon + 1, equals - colon - 1);
  option.file = written.substr(equals + 1);
  return !option.type.empty() && !option.name.empty() && !option.file.empty();
}

bool ParseResourceOptions(const std::vector<std::string>& written, std::vector<ResourceOption>& options,
                          std::string& error) {
  for (const std::string& one : written) {
    ResourceOption option;
    if (!ParseResourceOption(one, option)) {
      error = "bad resource " + one + " (want TYPE:NAME=FILE)";
      return false;
    }
    options.push_back(option);
  }
  return true;
}

bool LoadResources(const std::vector<ResourceOption>& options, ResourceDirectory& directory,
                   std::string& error) {
  for (const ResourceOption& option : options) {
    Resource resource;
    resource.type = ResourceId::Parse(option.type);
    resource.name = ResourceId::Parse(option.name);
    if (!platform::ReadFile(option.file, resource.bytes)) {
      error = "cannot read resource file " + option.file + ": " + platform::ReadFailureReason(option.file);
      return false;
    }
    directory.Add(std::move(resource));
  }
  return true;
}

std::vector<uint8_t> BindProgram(const std::vector<uint8_t>& stub, const std::string& tokenized,
                                 const ResourceDirectory& extra) {
  Resource program;
  program.type = ProgramResourceType();
  program.name = ProgramResourceName();
  program.bytes.assign(tokenized.begin(), tokenized.end());
  program.bytes.push_back(0);
  Scramble(program.bytes.data(), program.bytes.size());

  ResourceDirectory bundle;
  bundle.Add(std::move(program));
  for (const Resource& resource : extra.resources()) bundle.Add(resource);

  std::vector<uint8_t> image = stub;
  const std::vector<uint8_t> encoded = EncodeBundle(bundle);
  image.insert(image.end(), encoded.begin(), encoded.end());
  return image;
}

}  // namespace linerun::tool
