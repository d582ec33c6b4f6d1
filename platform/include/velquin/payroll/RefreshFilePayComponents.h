#pragma once

#include <velquin/forms/AppMsg.h>
#include <velquin/payroll/FilePayUpdate.h>

/// Installs the update of the file-and-pay component, if one is waiting.
class RefreshFilePayComponents final : public AppMsg {
public:
    void ProcessMsg() override {
        if (HasNewFilePayUpdate()) DoFilePayUpdate();
    }
};
