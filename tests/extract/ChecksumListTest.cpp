#include "Checksum.h"
#include "ChecksumList.h"

#include <gtest/gtest.h>

TEST(Checksum, TheValuesTheCommonToolPrints)
{
    // xxhsum -H2 of files holding these bytes.
    struct {
        std::string Bytes;
        const char* Hex;
    } Cases[] = {
        {"abc", "06b05ab6733a618578af5f94892f3950"},
        {"abc\n", "158bbebef0c159c99914d27c01087efa"},
    };
    for (const auto& Case : Cases) {
        TChecksum Whole;
        Whole.Update(Case.Bytes.data(), Case.Bytes.size());
        EXPECT_EQ(Whole.Hex(), Case.Hex);
        TChecksum ByteByByte;
        for (char C : Case.Bytes)
            ByteByByte.Update(&C, 1);
        EXPECT_EQ(ByteByByte.Hex(), Case.Hex);
    }
}

TEST(ChecksumList, WrittenAndReadBack)
{
    std::string Text = FormatChecksumList({{"Setup.d01", std::string(32, 'a')}, {"Setup.d02", std::string(32, '0')}});
    EXPECT_EQ(Text, std::string(32, 'a') + "  Setup.d01\n" + std::string(32, '0') + "  Setup.d02\n");
    auto Sums = ParseChecksumList(Text);
    EXPECT_EQ(Sums.size(), 2u);
    EXPECT_EQ(Sums["Setup.d01"], std::string(32, 'a'));
    // Upper-case digits, CR LF ends and empty lines are read too.
    Sums = ParseChecksumList("\r\n" + std::string(32, 'F') + "  Setup.d01\r\n");
    EXPECT_EQ(Sums["Setup.d01"], std::string(32, 'f'));
}

TEST(ChecksumList, LinesNotOfItsFormAreRefusedWithTheirNumber)
{
    const std::string Hex(32, '1');
    struct {
        std::string Text;
        const char* Message;
    } Cases[] = {
        {"zz  Setup.d01\n", "line 1: expected 32 hex digits, two blanks and a file name"},
        {Hex + " Setup.d01\n", "line 1: expected 32 hex digits"},
        {Hex + "  \n", "line 1: expected 32 hex digits"},
        {Hex + "1  Setup.d01\n", "line 1: expected 32 hex digits"},
        {"\n" + Hex + "  Setup.d01\n" + Hex + "  Setup.d01\n", "line 3: Setup.d01 is listed twice"},
        {Hex + "  ..\\Setup.d01\n", "line 1: \"..\\Setup.d01\" is not a file name beside the list"},
        {Hex + "  C:Setup.d01\n", "is not a file name beside the list"},
        {"XXH128 (Setup.d01) = " + Hex + "\n", "line 1: expected 32 hex digits"},
        {std::string(MaxListSize + 1, '\n'), "the list is larger than 65536 bytes"},
    };
    for (const auto& Case : Cases) {
        try {
            ParseChecksumList(Case.Text);
            ADD_FAILURE() << Case.Message;
        } catch (const ChecksumListError& Error) {
            EXPECT_NE(std::string(Error.what()).find(Case.Message), std::string::npos) << Error.what();
        }
    }
}
