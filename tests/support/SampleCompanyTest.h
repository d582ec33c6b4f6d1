#pragma once

#include "app/sample/SampleCompany.h"
#include "support/CompanyTest.h"

/// A started host with a small sample company open. Its last payroll was on Friday, 2024-06-07.
class SampleCompanyTest : public CompanyTest {
protected:
    explicit SampleCompanyTest(velhost::sample::Size size = {.employees = 5, .years = 1})
        : CompanyTest(
              [size](const std::string& path) { return velhost::sample::CreateCompany(path, size); }) {}
};
