/*
 * Converts file names between the host's form and the medium's single-byte code page, and builds
 * case-folded keys for spotting names Windows would treat as the same. On Windows, names pass
 * through unchanged and no converters are made. Elsewhere the constructor opens two iconv
 * descriptors, UTF-8 to "CP<n>" and back, which TConverters holds and closes. ToMedium and ToHost
 * take ASCII names as they are and send the rest through Convert. CaseKey works on the medium's
 * bytes alone, so both builds share it.
 */
#include "MediumNames.h"

#ifndef _WIN32
#include <iconv.h>
#endif

#include <cerrno>
#include <vector>

#ifdef _WIN32

struct TMediumNames::TConverters {};

TMediumNames::TMediumNames(int CodePage) : Page(CodePage) {}
TMediumNames::~TMediumNames() = default;

std::optional<std::string> TMediumNames::ToMedium(const std::string& HostName) const
{
    return HostName;
}

std::string TMediumNames::ToHost(const std::string& MediumName) const
{
    return MediumName;
}

#else

namespace {

bool IsAscii(const std::string& Text)
{
    for (unsigned char C : Text)
        if (C >= 0x80)
            return false;
    return true;
}

}  // namespace

// One iconv descriptor each way, made once.
struct TMediumNames::TConverters {
    iconv_t ToPage = reinterpret_cast<iconv_t>(-1), FromPage = reinterpret_cast<iconv_t>(-1);
    ~TConverters()
    {
        if (ToPage != reinterpret_cast<iconv_t>(-1))
            iconv_close(ToPage);
        if (FromPage != reinterpret_cast<iconv_t>(-1))
            iconv_close(FromPage);
    }
};

namespace {

// Every byte converted, or nothing at the first that has no form.
std::optional<std::string> Convert(iconv_t Converter, const std::string& Text)
{
    // Resets the descriptor's shift state, since the same descriptor is reused for every name.
    iconv(Converter, nullptr, nullptr, nullptr, nullptr);
    // Four output bytes per input byte, plus 16, leaves room for the longest UTF-8 sequence that a
    // single input byte can become.
    std::vector<char> In(Text.begin(), Text.end()), Out(Text.size() * 4 + 16);
    char* InAt = In.data();
    char* OutAt = Out.data();
    std::size_t InLeft = In.size(), OutLeft = Out.size();
    // The second call flushes any pending shift sequence. If either call fails, for example on a
    // character with no form in the code page, the result is nothing rather than a partial name.
    if (iconv(Converter, &InAt, &InLeft, &OutAt, &OutLeft) == static_cast<std::size_t>(-1) ||
        iconv(Converter, nullptr, nullptr, &OutAt, &OutLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    return std::string(Out.data(), OutAt);
}

}  // namespace

TMediumNames::TMediumNames(int CodePage) : Page(CodePage)
{
    // Built in a local first: if either open fails and the constructor throws, the TConverters
    // destructor closes whichever descriptor did open.
    auto Made = std::make_unique<TConverters>();
    std::string Name = "CP" + std::to_string(CodePage);
    Made->ToPage = iconv_open(Name.c_str(), "UTF-8");
    Made->FromPage = iconv_open("UTF-8", Name.c_str());
    if (Made->ToPage == reinterpret_cast<iconv_t>(-1) || Made->FromPage == reinterpret_cast<iconv_t>(-1))
        throw std::invalid_argument("code page " + std::to_string(CodePage) + " is not known on this system");
    Converters = std::move(Made);
}

TMediumNames::~TMediumNames() = default;

std::optional<std::string> TMediumNames::ToMedium(const std::string& HostName) const
{
    // ASCII names, including the empty name, skip iconv and are returned unchanged.
    if (IsAscii(HostName))
        return HostName;
    return Convert(Converters->ToPage, HostName);
}

std::string TMediumNames::ToHost(const std::string& MediumName) const
{
    if (IsAscii(MediumName))
        return MediumName;
    // Every byte of a single-byte code page has a form in UTF-8, save the
    // few it leaves undefined; those are shown as they are.
    return Convert(Converters->FromPage, MediumName).value_or(MediumName);
}

#endif

std::string TMediumNames::CaseKey(const std::string& MediumName) const
{
    std::string Key = MediumName;
    for (char& C : Key) {
        auto Byte = static_cast<unsigned char>(C);
        // Example: "Readme.Txt" becomes "README.TXT". Under 1252, 0xE9 (é) becomes 0xC9 (É), while
        // 0xF7, the division sign, is left alone. Other code pages fold only the ASCII letters.
        if (Byte >= 'a' && Byte <= 'z')
            C = static_cast<char>(Byte - 32);
        else if (Page == 1252 && ((Byte >= 0xE0 && Byte <= 0xFE && Byte != 0xF7)))
            C = static_cast<char>(Byte - 32);  // à..þ to À..Þ
        else if (Page == 1252 && (Byte == 0x9A || Byte == 0x9C || Byte == 0x9E))
            C = static_cast<char>(Byte - 16);  // š œ ž to Š Œ Ž
        else if (Page == 1252 && Byte == 0xFF)
            C = static_cast<char>(0x9F);  // ÿ to Ÿ
    }
    return Key;
}
