#pragma once

#include <velquin/company/CAbstractEdListElement.h>

namespace FileAndPay {

/// Holds an element's write lock for as long as it lives. Of a new element, that keeps others from adding
/// to its list.
class WriteLock {
public:
    explicit WriteLock(CAbstractEdListElement& element) : m_element(element) {
        LockReturnInfoType info;
        m_granted = element.AcquireWriteLock(&info) && info.IsGranted();
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    ~WriteLock() {
        if (m_granted) m_element.ReleaseWriteLock();
    }

    bool Granted() const { return m_granted; }

private:
    CAbstractEdListElement& m_element;
    bool m_granted = false;
};

}  // namespace FileAndPay
