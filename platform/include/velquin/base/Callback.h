#pragma once

#include <cstring>
#include <type_traits>

/// A bound callback: an object and one of its member functions, or a plain function, copied as a plain
/// value. It does not own the object.
template <class Result, class... Parameters>
class CBFunctor {
public:
    CBFunctor() = default;

    /// Calls `(object->*member)(...)`.
    template <class Object, class Member>
        requires std::is_member_function_pointer_v<Member>
    CBFunctor(Object* object, Member member)
        : m_object(const_cast<std::remove_const_t<Object>*>(object)),
          m_invoker(&InvokeBoundCallback<Object, Member>) {
        static_assert(sizeof member <= sizeof m_function);
        std::memcpy(&m_function, &member, sizeof member);
    }

    explicit CBFunctor(Result (*function)(Parameters...)) : m_invoker(&InvokeFunction) {
        m_function.code = reinterpret_cast<void (*)()>(function);
    }

    explicit operator bool() const { return m_object || m_function.code; }
    Result operator()(Parameters... arguments) const { return m_invoker(*this, arguments...); }
    bool operator==(const CBFunctor& other) const {
        return m_object == other.m_object && m_function == other.m_function;
    }

    /// The invoker of a callback made of an object and one of its members: calls the member on the object
    /// with the arguments given. A callback among them is passed by value, so the member gets a copy of its
    /// own.
    template <class Object, class Member>
    static Result InvokeBoundCallback(const CBFunctor& callback, Parameters... arguments) {
        Member member{};
        std::memcpy(&member, &callback.m_function, sizeof member);
        return (static_cast<Object*>(callback.m_object)->*member)(arguments...);
    }

private:
    struct Function {
        void (*code)();
        unsigned char adjustment[16];
        bool operator==(const Function&) const = default;
    };

    static Result InvokeFunction(const CBFunctor& callback, Parameters... arguments) {
        return reinterpret_cast<Result (*)(Parameters...)>(callback.m_function.code)(arguments...);
    }

    Function m_function{};
    void* m_object = nullptr;
    Result (*m_invoker)(const CBFunctor&, Parameters...) = nullptr;
};

using CBFunctor0 = CBFunctor<void>;
template <class Result>
using CBFunctor0wRet = CBFunctor<Result>;
template <class First>
using CBFunctor1 = CBFunctor<void, First>;
template <class First, class Result>
using CBFunctor1wRet = CBFunctor<Result, First>;
template <class First, class Second, class Result>
using CBFunctor2wRet = CBFunctor<Result, First, Second>;
