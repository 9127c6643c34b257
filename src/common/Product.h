#pragma once
// What the installer says of the product it installs.

// The version that the welcome page and the list of installed programs show.
inline constexpr const char* ProductVersion = "1.0";
// Who makes it, for the list of installed programs.
inline constexpr const char* ProductPublisher = "Lexovant";
