#pragma once
// Host symbolic links for the tests under Wine, made with the host's ln.
// Wine shows them as plain directories and files, the hardest kind of link
// for the code under test to notice.
#include <string>

// A link Link leading to Target: a Windows path, or a relative one such as
// "." kept as it is. A test failure when it cannot be made.
void MakeHostLink(const std::string& Link, const std::string& Target);
