#include "RunLog.h"

#include "FileSystem.h"

#include <chrono>
#include <cstdio>
#include <ctime>

TRunLog::TRunLog(FileSystem& Files, const std::string& Path) : File(Files.Create(Path)) {}

TRunLog::~TRunLog()
{
    try {
        File->Close();
    } catch (...) {
        // Every line went out when it was written; nothing is left to lose.
    }
}

void TRunLog::Step(const std::string& What)
{
    const std::string Line = LocalTimeText() + "  " + What + "\r\n";
    try {
        File->Write(Line.data(), Line.size());
    } catch (...) {
        // A full disk must not stop the installation that the log describes.
    }
}

std::string LocalTimeText()
{
    using namespace std::chrono;
    const auto Now = system_clock::now();
    const std::time_t Seconds = system_clock::to_time_t(Now);
    const auto Millis = duration_cast<milliseconds>(Now.time_since_epoch()).count() % 1000;
    std::tm Local{};
#ifdef _WIN32
    localtime_s(&Local, &Seconds);
#else
    localtime_r(&Seconds, &Local);
#endif
    char Text[32];
    std::snprintf(Text, sizeof Text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", Local.tm_year + 1900, Local.tm_mon + 1,
                  Local.tm_mday, Local.tm_hour, Local.tm_min, Local.tm_sec, static_cast<int>(Millis));
    return Text;
}
