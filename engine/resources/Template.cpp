#include "engine/resources/Template.h"

#include <utility>

namespace engine {
namespace {
std::string LastPart(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

Template::Template(std::string path, Builder builder)
    : Object(LastPart(path)), path_(std::move(path)), builder_(std::move(builder)) {}

}  // namespace engine
