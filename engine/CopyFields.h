#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyMap.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// How one field of a component is copied (see Component::CopyFieldsTo). References to engine objects are
// remapped through the copy map, containers of them element by element, and anything else is assigned. A type
// with fields of its own kind of state adds an overload in its namespace; argument-dependent lookup finds it.
namespace engine {

template <class T>
void CopyField(T& to, const T& from, const CopyMap&) {
    to = from;
}

template <class T>
void CopyField(Ref<T>& to, const Ref<T>& from, const CopyMap& map) {
    to = Ref<T>(map.Remap(from.get()));
}

template <class T>
    requires std::is_base_of_v<Object, T>
void CopyField(T*& to, T* const& from, const CopyMap& map) {
    to = map.Remap(from);
}

template <class T, class A>
void CopyField(std::vector<T, A>& to, const std::vector<T, A>& from, const CopyMap& map) {
    to.clear();
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyField(to[i], from[i], map);
}

template <class T, std::size_t N>
void CopyField(std::array<T, N>& to, const std::array<T, N>& from, const CopyMap& map) {
    for (std::size_t i = 0; i < N; ++i) CopyField(to[i], from[i], map);
}

}  // namespace engine

// The field-list declaration of a component type's copy operation. In the class body:
//
//     ENGINE_COPYABLE(engine::Component, body, frontWheels, speed)
//
// makes the copy a new default-made component of the same type whose listed fields are copied by CopyField,
// after the fields its base's copy operation copies (name the direct base; engine::Component copies nothing).
// Fields not listed keep their defaults: leave out caches and run-time state the copy builds for itself.
//
// A type whose fields refer to types its header only declares puts ENGINE_COPYABLE_DECLARED in the class body
// and ENGINE_COPYABLE_DEFINE(Type, Base, fields...) in its source file.
#define ENGINE_COPYABLE(Base, ...)                                                                          \
    ::engine::Component* AddCopyTo(::engine::GameObject& engineCopyTarget) const override {                \
        return engineCopyTarget.Add<std::remove_cvref_t<decltype(*this)>>();                               \
    }                                                                                                       \
    void CopyFieldsTo(::engine::Component& engineCopy, const ::engine::CopyMap& engineCopyMap) const override { \
        ENGINE_DETAIL_COPY_FIELDS(std::remove_cvref_t<decltype(*this)>, Base, __VA_ARGS__)                  \
    }                                                                                                       \
    static_assert(true)

#define ENGINE_COPYABLE_DECLARED                                                                            \
    ::engine::Component* AddCopyTo(::engine::GameObject& engineCopyTarget) const override;                 \
    void CopyFieldsTo(::engine::Component& engineCopy, const ::engine::CopyMap& engineCopyMap) const override

#define ENGINE_COPYABLE_DEFINE(Type, Base, ...)                                                             \
    ::engine::Component* Type::AddCopyTo(::engine::GameObject& engineCopyTarget) const {                   \
        return engineCopyTarget.Add<Type>();                                                                \
    }                                                                                                       \
    void Type::CopyFieldsTo(::engine::Component& engineCopy, const ::engine::CopyMap& engineCopyMap) const { \
        ENGINE_DETAIL_COPY_FIELDS(Type, Base, __VA_ARGS__)                                                  \
    }                                                                                                       \
    static_assert(true)

#define ENGINE_DETAIL_COPY_FIELDS(Self, Base, ...)                                                          \
    static_assert(std::is_base_of_v<Base, Self>, "the base named in a copy declaration must be a base");   \
    Base::CopyFieldsTo(engineCopy, engineCopyMap);                                                          \
    [[maybe_unused]] auto& engineCopyTo = static_cast<Self&>(engineCopy);                                   \
    using ::engine::CopyField;                                                                              \
    ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_COPY_FIELD, __VA_ARGS__)

#define ENGINE_DETAIL_COPY_FIELD(field) CopyField(engineCopyTo.field, field, engineCopyMap);

// Applies a macro to each argument (up to a few hundred).
#define ENGINE_DETAIL_PARENS ()
#define ENGINE_DETAIL_EXPAND(...) ENGINE_DETAIL_X3(ENGINE_DETAIL_X3(ENGINE_DETAIL_X3(ENGINE_DETAIL_X3(__VA_ARGS__))))
#define ENGINE_DETAIL_X3(...) ENGINE_DETAIL_X2(ENGINE_DETAIL_X2(ENGINE_DETAIL_X2(ENGINE_DETAIL_X2(__VA_ARGS__))))
#define ENGINE_DETAIL_X2(...) ENGINE_DETAIL_X1(ENGINE_DETAIL_X1(ENGINE_DETAIL_X1(ENGINE_DETAIL_X1(__VA_ARGS__))))
#define ENGINE_DETAIL_X1(...) __VA_ARGS__
#define ENGINE_DETAIL_FOR_EACH(macro, ...) \
    __VA_OPT__(ENGINE_DETAIL_EXPAND(ENGINE_DETAIL_FOR_EACH_NEXT(macro, __VA_ARGS__)))
#define ENGINE_DETAIL_FOR_EACH_NEXT(macro, first, ...) \
    macro(first) __VA_OPT__(ENGINE_DETAIL_FOR_EACH_AGAIN ENGINE_DETAIL_PARENS(macro, __VA_ARGS__))
#define ENGINE_DETAIL_FOR_EACH_AGAIN() ENGINE_DETAIL_FOR_EACH_NEXT
