#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "models/OrderedMap.h"

namespace MAVO3::Server::Domain::Models {

// Every text, list, map and nested record of the backend contract may be absent, and absent is not empty:
// an absent text is written as null, an empty one as "". Each kind has one form, used in every record:
//
//   Text       a text; std::nullopt is absent.
//   List<E>    a list; std::nullopt is absent, an empty vector is the empty list.
//   Map<V>     a map from text keys in arrival order; std::nullopt is absent.
//   Shared<R>  a record; nullptr is absent.
//
// Records are held by shared pointer, at the top and nested alike, because the backend client's cache hands
// its records to the managers that read them as the same object: a manager that takes the cached game profile,
// or the violation counts inside it, sees every later change the cache makes to that object. Assigning a
// Shared<R> shares the record; copying a record copies its nested references, so the copy shares its nested
// records with the original.
//
// Numbers, truth values, enumerations and SerializeVector2Int are values and are never absent.
using Text = std::optional<std::string>;
template <class E>
using List = std::optional<std::vector<E>>;
template <class V>
using Map = std::optional<OrderedMap<V>>;
template <class R>
using Shared = std::shared_ptr<R>;

// Initialiser of a list or map field that starts empty rather than absent: `List<Text> truckList{Empty};`.
inline constexpr std::in_place_t Empty{};

}  // namespace MAVO3::Server::Domain::Models
