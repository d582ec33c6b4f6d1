#include "support/CompanyTest.h"

#include <tamsel/frame/BlobUnprotectedStorage.h>

namespace {

using Storage = BlobUnprotectedStorage;

class Blobs : public CompanyTest {
protected:
    static HRESULT Save(const std::string& name, const std::string& content) {
        return Storage::Save(name.c_str(), static_cast<std::int32_t>(content.size()), content.data());
    }

    static std::string Read(const std::string& name) {
        std::string content(100, '?');
        std::uint64_t size = content.size();
        EXPECT_EQ(Storage::GetData(name.c_str(), &size, content.data()), S_OK);
        return content.substr(0, size);
    }
};

TEST_F(Blobs, AreAddedReplacedAndDeleted) {
    const std::string bytes("\0a\xFF\0", 4);
    ASSERT_EQ(Save("logo", "first"), S_OK);
    ASSERT_EQ(Save("logo", bytes), S_OK);
    Reopen();
    EXPECT_EQ(Read("logo"), bytes);

    EXPECT_EQ(Save("logo", ""), S_OK);
    EXPECT_EQ(Read("logo"), "");
    EXPECT_EQ(Storage::Delete("logo"), S_OK);
}

TEST_F(Blobs, ReportTheirSizeToABufferThatIsTooSmall) {
    Save("logo", "12345");
    for (const auto& [capacity, result] : {std::pair{0, S_OK}, {4, E_FAIL}}) {
        std::string buffer = "????";
        std::uint64_t size = capacity;
        EXPECT_EQ(Storage::GetData("logo", &size, buffer.data()), result);
        EXPECT_EQ(size, 5);
        EXPECT_EQ(buffer, "????");
    }
}

TEST_F(Blobs, CutALongNameTheSameWayInEveryOperation) {
    const std::string name(600, 'n');
    ASSERT_EQ(Save(name, "first"), S_OK);
    ASSERT_EQ(Save(name, "second"), S_OK);
    EXPECT_EQ(Read(name), "second");
    EXPECT_THAT(Sql("SELECT length(name) FROM named_blob"), testing::ElementsAre("499"));

    EXPECT_EQ(Storage::Delete(name.c_str()), S_OK);
    EXPECT_THAT(Sql("SELECT name FROM named_blob"), testing::IsEmpty());
}

TEST_F(Blobs, FailOnBadArgumentsAndWhenTheStoreDoes) {
    EXPECT_EQ(Save("", "content"), E_FAIL);
    EXPECT_EQ(Storage::Save("logo", -1, "x"), E_FAIL);

    Save("logo", "content");
    Sql("CREATE TRIGGER keep BEFORE DELETE ON named_blob BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_EQ(Storage::Delete("logo"), E_FAIL);
    Sql("DROP TABLE named_blob");
    EXPECT_EQ(Save("logo", "content"), E_FAIL);
    EXPECT_FALSE(BlobStorageTest(0));
}

TEST_F(Blobs, PassTheirSelfTest) {
    EXPECT_TRUE(BlobStorageTest(0));
    EXPECT_EQ(Read("testblob"), std::string("This is your test data.  Hooray!") + '\0');
    EXPECT_TRUE(BlobStorageTest(1));
    EXPECT_EQ(Read("testblob"), "");
}

}  // namespace
