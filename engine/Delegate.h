#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/Object.h"
#include "engine/TypeName.h"

namespace engine {

namespace detail {
std::uint64_t NextClosureId();
const std::string& FunctionText();
const std::string& ClosureText();

template <class M>
struct MemberClass;
template <class C, class R, class... P>
struct MemberClass<R (C::*)(P...)> {
    using type = C;
};
template <class C, class R, class... P>
struct MemberClass<R (C::*)(P...) const> {
    using type = C;
};
}  // namespace detail

// A callable with an identity, so that handler lists can remove "the same handler" built anew:
// - bound to a receiver's method: equal to any delegate bound to the same method of the same receiver;
// - a free function: equal to itself;
// - a closure: equal only to copies of the delegate it was made into.
// A delegate bound to an engine object whose object has been destroyed reads as empty and is never called.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    Delegate(void (*function)(Args...)) {
        if (!function) return;
        call_ = function;
        SetMethodKey(function);
        text_ = &detail::FunctionText();
    }

    template <class C, class M>
        requires std::is_member_function_pointer_v<M> && std::is_base_of_v<typename detail::MemberClass<M>::type, C>
    Delegate(C* receiver, M method) {
        if (!receiver || !method) return;
        using Owner = typename detail::MemberClass<M>::type;
        Owner* self = receiver;
        call_ = [self, method](Args... args) { (self->*method)(std::forward<Args>(args)...); };
        receiver_ = static_cast<const void*>(self);
        SetMethodKey(method);
        if constexpr (std::is_base_of_v<Object, C>) {
            receiverObject_ = static_cast<const Object*>(receiver);
            life_ = receiverObject_->Life();
            rebind_ = &BindTo<C, M>;
        }
        text_ = &TypeName<C>();
    }

    // A closure: any other callable. Its identity is fresh.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
                 !std::is_function_v<std::remove_reference_t<F>> && std::is_invocable_v<F&, Args...>)
    Delegate(F&& callable) : call_(std::forward<F>(callable)), closureId_(detail::NextClosureId()) {
        text_ = &detail::ClosureText();
    }

    // A closure that lives only as long as `owner`: once the owner is destroyed it reads as empty.
    template <class F>
    static Delegate Linked(const Object* owner, F&& callable) {
        Delegate d(std::forward<F>(callable));
        if (owner) d.life_ = owner->Life();
        return d;
    }

    void operator()(Args... args) const { call_(std::forward<Args>(args)...); }

    bool IsEmpty() const { return !call_ || (life_ && !life_->alive); }
    explicit operator bool() const { return !IsEmpty(); }

    bool operator==(const Delegate& other) const {
        if (!call_ || !other.call_) return !call_ && !other.call_;
        if (closureId_ != 0 || other.closureId_ != 0) return closureId_ == other.closureId_;
        // The life token tells two engine objects apart that had the same address one after the other.
        return receiver_ == other.receiver_ && life_ == other.life_ && methodType_ == other.methodType_ &&
               methodSize_ == other.methodSize_ && std::memcmp(method_.data(), other.method_.data(), methodSize_) == 0;
    }

    // A text that identifies the handler, for log lines.
    const std::string& Describe() const { return text_ ? *text_ : detail::FunctionText(); }

    // The engine object whose method this delegate is bound to; none for functions, closures and receivers
    // that are not engine objects.
    const Object* ReceiverObject() const { return receiverObject_; }
    // The same method bound to another receiver (the copy of this one's, when objects are copied); empty when
    // this delegate has no engine object as its receiver or `receiver` is not of the bound type.
    Delegate Rebound(Object* receiver) const { return rebind_ && receiver ? rebind_(*this, receiver) : Delegate(); }

private:
    template <class C, class M>
    static Delegate BindTo(const Delegate& bound, Object* receiver) {
        C* typed = dynamic_cast<C*>(receiver);
        if (!typed) return {};
        M method{};
        std::memcpy(&method, bound.method_.data(), sizeof(M));
        return Delegate(typed, method);
    }

    template <class P>
    void SetMethodKey(P pointer) {
        static_assert(sizeof(P) <= sizeof(method_), "method pointer too large");
        std::memcpy(method_.data(), &pointer, sizeof(P));
        methodSize_ = sizeof(P);
        methodType_ = &typeid(P);
    }

    std::function<void(Args...)> call_;
    const void* receiver_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    std::size_t methodSize_ = 0;
    const std::type_info* methodType_ = nullptr;
    std::uint64_t closureId_ = 0;
    std::shared_ptr<LifeToken> life_;
    const std::string* text_ = nullptr;
    const Object* receiverObject_ = nullptr;
    Delegate (*rebind_)(const Delegate&, Object*) = nullptr;
};

}  // namespace engine
