/*
 * Creates the shell's link object through COM and keeps two of its interfaces: IShellLinkA for the
 * target and working directory, and IPersistFile for writing and reading the link file. The
 * setters, Save and Load hand back the call's own HRESULT, while the two getters return empty text
 * when the call fails. IPersistFile takes only wide file names, so Save and Load first convert the
 * path from the ANSI code page.
 */
#include "ShellLink.h"

#include "ComLibrary.h"
#include "SystemMessage.h"

#include <vector>

namespace {

std::wstring Wide(const std::string& Ansi)
{
    // The first call only measures the text, and the second fills a string of exactly that length;
    // empty input, or a conversion that fails, gives an empty result.
    int Length = MultiByteToWideChar(CP_ACP, 0, Ansi.data(), static_cast<int>(Ansi.size()), nullptr, 0);
    std::wstring Text(Length, L'\0');
    MultiByteToWideChar(CP_ACP, 0, Ansi.data(), static_cast<int>(Ansi.size()), Text.data(), Length);
    return Text;
}

}  // namespace

TShellLink::TShellLink()
{
    // The identifiers from __uuidof are constants of their own; the CLSID_ and
    // IID_ names would link in the import library's whole table of them.
    TComPtr<IUnknown> Object;
    HRESULT Result = ComLibrary().CoCreateInstance(__uuidof(ShellLink), nullptr,
                                                   CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, __uuidof(IUnknown),
                                                   Object.Receive());
    if (FAILED(Result))
        throw TComError(SystemMessage(static_cast<DWORD>(Result)), Result);
    // Both interfaces come from the one object, so a path set through Link is the one that File
    // saves. If either interface is missing, the constructor throws and no half-made link is left.
    if (FAILED(Object->QueryInterface(__uuidof(IShellLinkA), Link.Receive())) ||
        FAILED(Object->QueryInterface(__uuidof(IPersistFile), File.Receive())))
        throw TComError("Interface not supported", E_NOINTERFACE);
}

HRESULT TShellLink::SetPath(const std::string& Target)
{
    return Link->SetPath(Target.c_str());
}

HRESULT TShellLink::SetWorkingDirectory(const std::string& Directory)
{
    return Link->SetWorkingDirectory(Directory.c_str());
}

HRESULT TShellLink::Save(const std::string& Path)
{
    return File->Save(Wide(Path).c_str(), FALSE);
}

HRESULT TShellLink::Load(const std::string& Path)
{
    return File->Load(Wide(Path).c_str(), STGM_READ);
}

std::string TShellLink::Path() const
{
    std::vector<char> Buffer(MAX_PATH + 1);
    // SLGP_RAWPATH returns the target as it is stored, with environment variables left unexpanded.
    if (FAILED(Link->GetPath(Buffer.data(), static_cast<int>(Buffer.size()), nullptr, SLGP_RAWPATH)))
        return {};
    return Buffer.data();
}

std::string TShellLink::WorkingDirectory() const
{
    std::vector<char> Buffer(MAX_PATH + 1);
    if (FAILED(Link->GetWorkingDirectory(Buffer.data(), static_cast<int>(Buffer.size()))))
        return {};
    return Buffer.data();
}
