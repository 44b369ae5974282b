/*
 * Builds a named text asset by moving both strings in.
 */
#include "engine/resources/TextAsset.h"

#include <utility>

namespace engine {

TextAsset::TextAsset(std::string name, std::string text) : Object(std::move(name)), text_(std::move(text)) {}

}  // namespace engine
