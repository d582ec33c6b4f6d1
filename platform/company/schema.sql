-- The company file.
--
-- Dates are ISO text and NULL for "no date". Amounts, quantities and rates are integers of 1/100000, so
-- that SUM is exact. Texts are UTF-8.

PRAGMA application_id = 0x56454C51;
PRAGMA user_version = 1;

-- Lists ---------------------------------------------------------------------------------------------

-- Preferences, users and blobs ----------------------------------------------------------------------

-- Transactions --------------------------------------------------------------------------------------

-- Payroll service, tax forms and year-to-date figures -----------------------------------------------
