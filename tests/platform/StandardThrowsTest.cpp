// The programs' own versions of the standard library's error functions: a
// library error still reaches the error boundaries as a std::exception, now a
// TError that names what failed.
#include "Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

TEST(StandardThrows, LibraryErrorsArriveAsTErrorNamingTheOperation)
{
    struct TCase {
        const char* Name;
        std::function<void()> Fail;
        const char* Names;
    };
    const std::vector<TCase> Cases = {
        {"a string read past its end", [] { (void)std::string("ab").at(2); }, "basic_string"},
        {"a substring past the end", [] { (void)std::string("ab").substr(3); },
         "basic_string::substr: __pos (which is 3) > this->size() (which is 2)"},
        {"a vector read past its end", [] { (void)std::vector<int>(1).at(1); }, "(which is 1) >= this->size() (which is 1)"},
        {"a number that does not parse", [] { (void)std::stoul("no number"); }, "stoul"},
        {"an empty function called", [] { std::function<void()>()(); }, nullptr},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        try {
            Case.Fail();
            ADD_FAILURE() << "no error";
        } catch (const TError& Error) {
            ASSERT_NE(Case.Names, nullptr) << Error.what();
            EXPECT_NE(std::string(Error.what()).find(Case.Names), std::string::npos) << Error.what();
        } catch (const std::exception& Error) {
            // Not one of the text-carrying errors: the library's own type.
            EXPECT_EQ(Case.Names, nullptr) << Error.what();
        }
    }
}
