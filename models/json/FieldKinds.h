#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "models/OrderedMap.h"

namespace MAVO3::Server::Domain::Models {

// What kind of field a member type is: the codec and the record tests walk fields by these.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class T>
struct IsOrderedMap<OrderedMap<T>> : std::true_type {};

}  // namespace MAVO3::Server::Domain::Models
