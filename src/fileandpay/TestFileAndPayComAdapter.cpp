#include <tamsel/fileandpay/FileAndPayComAdapter.h>

#include <velquin/base/Log.h>
#include <velquin/component/gateway/Processor.h>

#include <algorithm>
#include <memory>

namespace {

constexpr Util::LogChannel kLog{"fileandpaycomadapter", Util::LogLevel::Error, Util::LogEvent::General};
constexpr Util::LogChannel kSummaryLog{kLog.source, Util::LogLevel::Info, kLog.event};

/// The self-test of the conversions, which the host can run on a user's machine.
class TestFileAndPayComAdapter : public FileAndPayComAdapter {
public:
    void TestVelDateTimeConversion() {
        DATE date = 0.0;
        Expect(SurvivesRoundTrip(date), "Failed when testing zero date.");

        SystemTimeToVariantTime({2006, 7, 24, 13, 15, 3}, &date);
        Expect(SurvivesRoundTrip(date), "Failed when testing valid date.");

        // The system refuses this one, and must leave the date as it was.
        SystemTimeToVariantTime({static_cast<std::uint16_t>(-2006), 13, 32, 25, 61, 61}, &date);
        Expect(SurvivesRoundTrip(date), "Failed when testing invalid date.");
    }

    void TestSafeArrayConversion() {
        constexpr std::size_t kSize = 100;
        std::array<char, kSize> source{};
        for (std::size_t at = 0; at < kSize; ++at) source.at(at) = static_cast<char>(kSize - at);

        SAFEARRAY* array = nullptr;
        const HRESULT created = CreateSafeArrayFromCharArray(array, source.data(), kSize);
        // A missing array has its own log line, and fails the next test.
        Expect(!array || SUCCEEDED(created), "Failed when creating safe array.");

        char* bytes = nullptr;
        std::uint64_t count = 0;
        CreateCharArrayFromSafeArray(&bytes, count, array);
        const std::unique_ptr<char[]> copy(bytes);
        Expect(count == kSize, "Failed when testing array size.");
        Expect(!copy || std::ranges::equal(source, std::span(copy.get(), count)),
               "Failed when testing array size.");
        SafeArrayDestroy(array);
    }

    void ShowTestsSummary() const {
        Util::Log(kSummaryLog)("Run %d test(s). %d failed and %d suceeded.", m_run, m_failed,
                               m_run - m_failed);
    }

    int Failed() const { return m_failed; }

protected:
    const IID& GetIID() override { return PayrollGateway_Core::IEFPTransactionResponse::kIID; }

private:
    /// Leaves in `date` what came back.
    bool SurvivesRoundTrip(DATE& date) const {
        const DATE original = date;
        std::uint32_t dateTime = 0;
        VelDateTimeTypeFromDATE(dateTime, date);
        DATEFromVelDateTimeType(date, dateTime);
        return date == original;
    }

    void Expect(bool holds, const char* complaint,
                Util::SourceLocation where = Util::SourceLocation::current()) {
        ++m_run;
        if (holds) return;
        ++m_failed;
        Util::Log(kLog, where)("%s", complaint);
    }

    int m_failed = 0;
    int m_run = 0;
};

}  // namespace

int FileAndPayComAdapter::RunTests() {
    TestFileAndPayComAdapter test;
    test.TestVelDateTimeConversion();
    test.TestSafeArrayConversion();
    test.ShowTestsSummary();
    return test.Failed();
}
