#pragma once

#include <velquin/company/CPaySchedule.h>
#include <velquin/company/StateType.h>

enum class NameType { Customer = 0, Vendor = 1, Employee = 2, Other = 3 };

struct NameFields {
    NameType type = NameType::Customer;
    /// The customer of a job.
    RecordNumber parent = 0;
    Util::TString accountNumber = {};
    Util::TString address = {};

    // Of employees only.
    Util::TString firstName = {};
    Util::TString lastName = {};
    RecordNumber paySchedule = 0;
    StateType stateLived = StateType::Federal;
    StateType stateWorked = StateType::Federal;
};

/// A customer, a job, a vendor or an employee.
class CName : public EdListElement<EdListTypeType::Name, NameFields> {
public:
    using EdListElement::EdListElement;

    NameType GetType() const { return Data().type; }
    /// A job's name follows its customer's, after a colon.
    Util::TString GetQualifiedName() const;
    Util::TString GetNoteOrAccNum() const { return Data().accountNumber; }
    Util::TString GetAddress() const { return Data().address; }
};

class CPayrollEmployee : public CName {
public:
    using CName::CName;

    Util::TString GetFirstName() const { return Data().firstName; }
    Util::TString GetLastName() const { return Data().lastName; }
    CPaySchedule GetPaySchedule() const { return CPaySchedule(Data().paySchedule); }
    StateType GetStateLived() const { return Data().stateLived; }
    StateType GetStateWorked() const { return Data().stateWorked; }
};
