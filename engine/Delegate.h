#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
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

// How a call or a raise hands an argument on: a value of class type by const reference (a handler that takes
// its own copy makes it, one that takes a reference makes none), scalars by value, references as they are.
template <class A>
using Passed = std::conditional_t<std::is_reference_v<A> || std::is_scalar_v<A>, A, const A&>;

// A callable with an identity, so that handler lists can remove "the same handler" built anew:
// - bound to a receiver's method: equal to any delegate bound to the same method of the same receiver;
// - a free function: equal to itself;
// - a closure: equal only to copies of the delegate it was made into.
// A delegate bound to an engine object whose object has been destroyed reads as empty and is never called.
//
// A call is one indirect call to what is bound: the method from the receiver and method pointer held here, or
// the closure, held in place when it is small (each copy of the delegate holds a copy of it). Events raise
// their handlers on the game's hot paths, so no call goes through a second layer of type erasure, and an
// argument of class type is handed on by reference down to what is bound (a handler taking a shared pointer by
// reference costs no count up and down).
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    Delegate(void (*function)(Args...)) {
        if (!function) return;
        invoke_ = &CallFunction;
        SetMethodKey(function);
        text_ = &detail::FunctionText();
    }

    template <class C, class M>
        requires std::is_member_function_pointer_v<M> && std::is_base_of_v<typename detail::MemberClass<M>::type, C>
    Delegate(C* receiver, M method) {
        if (!receiver || !method) return;
        using Owner = typename detail::MemberClass<M>::type;
        Owner* self = receiver;
        invoke_ = &CallMethod<Owner, M>;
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
                 !std::is_function_v<std::remove_reference_t<F>> && std::is_invocable_v<F&, Passed<Args>...>)
    Delegate(F&& callable) : closureId_(detail::NextClosureId()) {
        using Closure = std::decay_t<F>;
        if constexpr (kHeldInPlace<Closure>)
            new (place_) Closure(std::forward<F>(callable));
        else
            closure_ = new Closure(std::forward<F>(callable));
        kind_ = &kKindOf<Closure>;
        invoke_ = &CallClosure<Closure>;
        text_ = &detail::ClosureText();
    }

    // A closure that lives only as long as `owner`: once the owner is destroyed it reads as empty.
    template <class F>
    static Delegate Linked(const Object* owner, F&& callable) {
        Delegate d(std::forward<F>(callable));
        if (owner) d.life_ = owner->Life();
        return d;
    }

    Delegate(const Delegate& other) : life_(other.life_) {
        CopyFields(other);
        if (kind_) kind_->copy(*this, other);
    }
    Delegate(Delegate&& other) noexcept : life_(std::move(other.life_)) {
        CopyFields(other);
        TakeClosure(other);
    }
    Delegate& operator=(const Delegate& other) {
        if (this != &other) *this = Delegate(other);
        return *this;
    }
    Delegate& operator=(Delegate&& other) noexcept {
        if (this == &other) return *this;
        DropClosure();
        CopyFields(other);
        life_ = std::move(other.life_);
        TakeClosure(other);
        return *this;
    }
    ~Delegate() { DropClosure(); }

    void operator()(Passed<Args>... args) const {
        if (!invoke_) throw std::bad_function_call();
        invoke_(*this, static_cast<Passed<Args>>(args)...);
    }

    bool IsEmpty() const { return !invoke_ || (life_ && !life_->alive); }
    explicit operator bool() const { return !IsEmpty(); }

    bool operator==(const Delegate& other) const {
        if (!invoke_ || !other.invoke_) return !invoke_ && !other.invoke_;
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
    static constexpr std::size_t kPlaceSize = 2 * sizeof(void*);
    // Held in the delegate itself when it fits and moves without throwing, as a small lambda does.
    template <class F>
    static constexpr bool kHeldInPlace =
        sizeof(F) <= kPlaceSize && alignof(F) <= alignof(void*) && std::is_nothrow_move_constructible_v<F>;

    // How the closure of one type is copied, moved and destroyed.
    struct Kind {
        void (*copy)(Delegate& to, const Delegate& from);
        void (*move)(Delegate& to, Delegate& from) noexcept;
        void (*destroy)(Delegate& held) noexcept;
    };
    template <class F>
    static F& ClosureOf(const Delegate& held) {
        if constexpr (kHeldInPlace<F>)
            return *std::launder(reinterpret_cast<F*>(const_cast<unsigned char*>(held.place_)));
        else
            return *static_cast<F*>(held.closure_);
    }
    template <class F>
    static constexpr Kind kKindOf{
        [](Delegate& to, const Delegate& from) {
            if constexpr (kHeldInPlace<F>)
                new (to.place_) F(ClosureOf<F>(from));
            else
                to.closure_ = new F(ClosureOf<F>(from));
        },
        [](Delegate& to, Delegate& from) noexcept {
            if constexpr (kHeldInPlace<F>) {
                new (to.place_) F(std::move(ClosureOf<F>(from)));
                ClosureOf<F>(from).~F();
            } else {
                to.closure_ = std::exchange(from.closure_, nullptr);
            }
        },
        [](Delegate& held) noexcept {
            if constexpr (kHeldInPlace<F>)
                ClosureOf<F>(held).~F();
            else
                delete &ClosureOf<F>(held);
        },
    };

    template <class Owner, class M>
    static void CallMethod(const Delegate& bound, Passed<Args>... args) {
        M method;
        std::memcpy(&method, bound.method_.data(), sizeof(M));
        (static_cast<Owner*>(const_cast<void*>(bound.receiver_))->*method)(static_cast<Passed<Args>>(args)...);
    }
    static void CallFunction(const Delegate& bound, Passed<Args>... args) {
        void (*function)(Args...);
        std::memcpy(&function, bound.method_.data(), sizeof(function));
        function(static_cast<Passed<Args>>(args)...);
    }
    template <class F>
    static void CallClosure(const Delegate& bound, Passed<Args>... args) {
        ClosureOf<F>(bound)(static_cast<Passed<Args>>(args)...);
    }

    // Everything but the closure and the life token.
    void CopyFields(const Delegate& other) {
        invoke_ = other.invoke_;
        kind_ = other.kind_;
        receiver_ = other.receiver_;
        method_ = other.method_;
        methodSize_ = other.methodSize_;
        methodType_ = other.methodType_;
        closureId_ = other.closureId_;
        text_ = other.text_;
        receiverObject_ = other.receiverObject_;
        rebind_ = other.rebind_;
    }
    // After CopyFields: moves the closure over and leaves `other` empty.
    void TakeClosure(Delegate& other) noexcept {
        if (kind_) kind_->move(*this, other);
        other.invoke_ = nullptr;
        other.kind_ = nullptr;
    }
    void DropClosure() noexcept {
        if (kind_) kind_->destroy(*this);
        kind_ = nullptr;
    }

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

    // What a call runs; none: the delegate is empty.
    void (*invoke_)(const Delegate&, Passed<Args>...) = nullptr;
    alignas(void*) unsigned char place_[kPlaceSize]{};
    void* closure_ = nullptr;
    const Kind* kind_ = nullptr;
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
