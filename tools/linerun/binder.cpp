/*
 * Builds the bytes of a bound executable in memory. Resource options are first split from their
 * text, then LoadResources reads their files into a directory, and BindProgram puts that directory
 * behind the program in one bundle and appends it to the engine stub. Every step reports failure
 * by returning false with a message in `error`, except the splitting of a single option, whose
 * caller words the message. Nothing here writes to disk.
 */
#include "linerun/binder.h"

#include "platform/file_questions.h"
#include "platform/platform.h"
#include "startup/scrambler.h"

namespace linerun::tool {

// Splits at the first colon and at the first equals sign after it, so only the file part may hold
// more of either: ICON:APP=C:\a=b.ico gives ICON, APP and C:\a=b.ico. When a part is empty,
// `option` has already been filled in although the result is false.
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

namespace {

std::string SizeText(uint64_t bytes) { return std::to_string(bytes) + " bytes"; }

}  // namespace

// Stops at the first failure, leaving the files loaded before it in `directory`, so a caller must
// not use the directory after false.
bool LoadResources(const std::vector<ResourceOption>& options, ResourceDirectory& directory,
                   std::string& error) {
  uint64_t total = 0;
  for (const ResourceOption& option : options) {
    Resource resource;
    resource.type = ResourceId::Parse(option.type);
    resource.name = ResourceId::Parse(option.name);
    // The size is checked before anything is read: a resource's size is
    // stored in 32 bits, and the bundle is held in memory whole.
    uint64_t size = 0;
    if (!platform::FileSize(option.file, size)) {
      error = "cannot read resource file " + option.file + ": " + platform::ReadFailureReason(option.file);
      return false;
    }
    if (size > kMaxResourceSize) {
      error = "resource file " + option.file + " is too large (" + SizeText(size) +
              "; a resource holds at most " + SizeText(kMaxResourceSize) + ")";
      return false;
    }
    // Added only after the size has passed the limit for one resource, so a single huge file
    // cannot upset the sum.
    total += size;
    if (total > kMaxBundleSize) {
      error = "resource file " + option.file + " is too large: the resources of a program take at most " +
              SizeText(kMaxBundleSize) + " together";
      return false;
    }
    if (platform::ReadWholeFile(option.file, resource.bytes, size) != platform::ReadResult::Done) {
      error = "cannot read resource file " + option.file + ": " + platform::ReadFailureReason(option.file);
      return false;
    }
    directory.Add(std::move(resource));
  }
  return true;
}

bool BindProgram(const std::vector<uint8_t>& stub, const std::string& tokenized,
                 const ResourceDirectory& extra, std::vector<uint8_t>& image, std::string& error) {
  Resource program;
  program.type = ProgramResourceType();
  program.name = ProgramResourceName();
  program.bytes.assign(tokenized.begin(), tokenized.end());
  // The closing zero goes in before scrambling, so it is scrambled with the text and counts
  // towards the bundle size.
  program.bytes.push_back(0);
  Scramble(program.bytes.data(), program.bytes.size());

  ResourceDirectory bundle;
  bundle.Add(std::move(program));
  for (const Resource& resource : extra.resources()) bundle.Add(resource);
  // LoadResources summed only the extra files; the program joins them here, so the whole has to be
  // measured again. The test comes before `image` is touched, which therefore keeps its old
  // contents on failure.
  if (!BundleFits(bundle)) {
    error = "the program and its resources are too large for one executable (at most " +
            SizeText(kMaxBundleSize) + ")";
    return false;
  }

  image = stub;
  const std::vector<uint8_t> encoded = EncodeBundle(bundle);
  image.insert(image.end(), encoded.begin(), encoded.end());
  return true;
}

}  // namespace linerun::tool
