#include "RunLog.h"

#include "FileSystem.h"

#include <chrono>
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
    // A step of several lines (an error text) stays one line of the log.
    std::string Line = LocalTimeText() + "  ";
    for (std::size_t At = 0; At < What.size(); ++At) {
        if (What[At] == '\r' && At + 1 < What.size() && What[At + 1] == '\n')
            continue;
        Line += What[At] == '\n' || What[At] == '\r' ? std::string(" / ") : std::string(1, What[At]);
    }
    Line += "\r\n";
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
    return TimeText(Local, static_cast<int>(Millis));
}

namespace {

// Value in Width decimal digits, zeros in front (the C library's printf
// would bring its whole formatter, floating point included, into Setup.exe).
std::string Digits(int Value, int Width)
{
    std::string Text(static_cast<std::size_t>(Width), '0');
    for (int At = Width - 1; At >= 0 && Value > 0; --At, Value /= 10)
        Text[static_cast<std::size_t>(At)] = static_cast<char>('0' + Value % 10);
    return Text;
}

}  // namespace

std::string TimeText(const std::tm& Local, int Millis)
{
    return Digits(Local.tm_year + 1900, 4) + '-' + Digits(Local.tm_mon + 1, 2) + '-' + Digits(Local.tm_mday, 2) + ' ' +
           Digits(Local.tm_hour, 2) + ':' + Digits(Local.tm_min, 2) + ':' + Digits(Local.tm_sec, 2) + '.' +
           Digits(Millis, 3);
}
