#pragma once

#include <velquin/payroll/TaxForms.h>
#include <velquin/payroll/YearToDate.h>

/// The payroll's stores of filed tax forms, their templates and year-to-date figures.
class VelBusinessObjectFactory {
public:
    static VelPayrollTaxFormBusinessObject& GetVelPayrollTaxFormBusinessObject();
    static VelPayrollTaxFormTemplateBusinessObject& GetVelPayrollTaxFormTemplateBusinessObject();
    static VelPayrollYTDBusinessObject& GetVelPayrollYTDBusinessObject();
};
