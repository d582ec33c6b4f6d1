#pragma once

#include <velquin/base/Callback.h>
#include <velquin/base/Log.h>

/// Connects a form's field to program data, whatever the type of the value.
class FOBinderVoidStar {
public:
    /// Hands the value's address to `receiver`, and answers what that answers.
    virtual HRESULT DeliverValue(CBFunctor1wRet<const void*, HRESULT> receiver) const = 0;
    virtual std::size_t GetValueSize() const = 0;
    virtual ~FOBinderVoidStar() = default;
};

template <class Value>
class __attribute__((visibility("default"))) FOBinderBase : public FOBinderVoidStar {
public:
    HRESULT DeliverValue(CBFunctor1wRet<const void*, HRESULT> receiver) const override {
        return receiver(&GetValue());
    }
    std::size_t GetValueSize() const override { return sizeof(Value); }

    virtual HRESULT SetValue(const Value& value, CBFunctor0 completion) = 0;
    virtual const Value& GetValue() const = 0;
    virtual HRESULT CheckValue(const Value& value) const = 0;
    /// Asks for `onChange` to be called when the value changes.
    virtual void Advise(CBFunctor0 onChange) = 0;
    virtual void Unadvise(CBFunctor0 onChange) = 0;
};

/// A binder made of callbacks. Only the getter is required; `advise` and `unadvise` come as a pair.
template <class Value>
class FOBinder : public FOBinderBase<Value> {
public:
    using Setter = CBFunctor2wRet<const Value&, CBFunctor0, HRESULT>;
    using Getter = CBFunctor0wRet<const Value&>;
    using Check = CBFunctor1wRet<const Value&, HRESULT>;
    using Subscription = CBFunctor1<CBFunctor0>;

    FOBinder(Setter set, Getter get, Check check = {}, Subscription advise = {}, Subscription unadvise = {})
        : m_set(set), m_get(get), m_check(check), m_advise(advise), m_unadvise(unadvise) {
        constexpr Util::LogChannel kLog{"fobinder", Util::LogLevel::Fatal, Util::LogEvent::General};
        if (!Util::Ops::Verify(bool(get), "bool (get)", kLog.source))
            Util::Log(kLog)("Cannot Continue--check for bool (get) failed.");
        if (!Util::Ops::Verify(bool(m_advise) == bool(m_unadvise), "bool (m_advise) == bool (m_unadvise)",
                               kLog.source))
            Util::Log(kLog)("Cannot Continue--check for bool (m_advise) == bool (m_unadvise) failed.");
    }

    HRESULT SetValue(const Value& value, CBFunctor0 completion) override {
        return m_set ? m_set(value, completion) : E_FAIL;
    }
    const Value& GetValue() const override { return m_get(); }
    HRESULT CheckValue(const Value& value) const override { return m_check ? m_check(value) : S_OK; }

    void Advise(CBFunctor0 onChange) override {
        if (m_advise) m_advise(onChange);
    }
    void Unadvise(CBFunctor0 onChange) override {
        if (m_unadvise) m_unadvise(onChange);
    }

private:
    Setter m_set;
    Getter m_get;
    Check m_check;
    Subscription m_advise;
    Subscription m_unadvise;
};
