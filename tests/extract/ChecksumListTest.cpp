/*
 * Checks TChecksum against fixed 32-digit hex sums, feeding the same bytes whole, one byte at a
 * time and in pieces of several sizes, so the result cannot depend on how the input is split
 * across Update calls. Also checks the list text: what FormatChecksumList writes and
 * ParseChecksumList reads back, and the ChecksumListError messages for malformed lines, repeated
 * names, names with a path and lists that are too large.
 */
#include "Checksum.h"
#include "ChecksumList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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
        // Fed one byte per Update, the sum must match the single-update result.
        TChecksum ByteByByte;
        for (char C : Case.Bytes)
            ByteByByte.Update(&C, 1);
        EXPECT_EQ(ByteByByte.Hex(), Case.Hex);
    }
}

TEST(Checksum, LongInputsInPiecesOfEverySize)
{
    // Past 240 bytes XXH3 runs its vector loop; fed in pieces, it also
    // carries a partial stripe from one update to the next. The sums are
    // xxhsum -H2 of files holding these bytes.
    struct {
        std::size_t Size;
        const char* Hex;
    } Cases[] = {
        {241, "f91b3cb8ed0fa91a07525dbc14902c7f"},
        {1025, "a906cca0f6e772a7134c652ba3d6fb9e"},
        {65536, "0906745d5eda3e1e804c62b879e03431"},
        {1000003, "aaa535a1dc7aea887b3986442546fd2e"},
    };
    for (const auto& Case : Cases) {
        std::string Bytes(Case.Size, '\0');
        for (std::size_t I = 0; I < Case.Size; ++I)
            Bytes[I] = static_cast<char>((I * 31 + 7) % 251);
        // The piece sizes run from the whole input, through 1 and sizes on both sides of 64, to
        // one larger than any case, so the splits fall both inside and across blocks. std::min
        // shortens the last piece.
        for (std::size_t Piece : {Case.Size, std::size_t(1), std::size_t(63), std::size_t(64), std::size_t(1000),
                                  std::size_t(65537)}) {
            TChecksum Sum;
            for (std::size_t At = 0; At < Case.Size; At += Piece)
                Sum.Update(Bytes.data() + At, std::min(Piece, Case.Size - At));
            EXPECT_EQ(Sum.Hex(), Case.Hex) << Case.Size << " bytes in pieces of " << Piece;
        }
    }
}

TEST(ChecksumList, WrittenAndReadBack)
{
    std::string Text = FormatChecksumList({{"Setup.d01", std::string(32, 'a')}, {"Setup.d02", std::string(32, '0')}});
    // Each line is the hex sum, two blanks and the file name, ending in a single LF.
    EXPECT_EQ(Text, std::string(32, 'a') + "  Setup.d01\n" + std::string(32, '0') + "  Setup.d02\n");
    auto Sums = ParseChecksumList(Text);
    EXPECT_EQ(Sums.size(), 2u);
    EXPECT_EQ(Sums["Setup.d01"], std::string(32, 'a'));
    // Upper-case digits, CR LF ends and empty lines are read too.
    Sums = ParseChecksumList("\r\n" + std::string(32, 'F') + "  Setup.d01\r\n");
    // Upper-case digits are read back in lower case.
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
    // Each case must throw ChecksumListError with a message that contains the expected fragment; a
    // parse that returns normally counts as a failure.
    for (const auto& Case : Cases) {
        try {
            ParseChecksumList(Case.Text);
            ADD_FAILURE() << Case.Message;
        } catch (const ChecksumListError& Error) {
            EXPECT_NE(std::string(Error.what()).find(Case.Message), std::string::npos) << Error.what();
        }
    }
}
