// The standard library raises its errors (a position past a string's end, a
// container grown past its limit, a number that does not parse) through these
// functions. Its own versions build std::logic_error and its kin, whose
// copy-on-write strings would be some 45 KB of each program; these raise a
// TError with the same text, which every error boundary catches as the
// std::exception it is. Linked into the programs as an object, not from an
// archive, so that the linker never takes the library's versions beside them.
#include "Error.h"

#include <cstdarg>
#include <cstddef>
#include <new>
#include <string>
#include <typeinfo>

namespace std {

void __throw_bad_exception()
{
    throw bad_exception();
}

void __throw_bad_alloc()
{
    throw bad_alloc();
}

void __throw_bad_array_new_length()
{
    throw bad_array_new_length();
}

void __throw_bad_cast()
{
    throw bad_cast();
}

void __throw_bad_typeid()
{
    throw bad_typeid();
}

void __throw_logic_error(const char* Text)
{
    throw TError(Text);
}

void __throw_domain_error(const char* Text)
{
    throw TError(Text);
}

void __throw_invalid_argument(const char* Text)
{
    throw TError(Text);
}

void __throw_length_error(const char* Text)
{
    throw TError(Text);
}

void __throw_out_of_range(const char* Text)
{
    throw TError(Text);
}

// The library's formats hold only %s, %zu and %%.
void __throw_out_of_range_fmt(const char* Format, ...)
{
    std::string Text;
    va_list Values;
    va_start(Values, Format);
    for (const char* At = Format; *At; ++At) {
        if (At[0] == '%' && At[1] == 's') {
            Text += va_arg(Values, const char*);
            ++At;
        } else if (At[0] == '%' && At[1] == 'z' && At[2] == 'u') {
            Text += std::to_string(va_arg(Values, std::size_t));
            At += 2;
        } else if (At[0] == '%' && At[1] == '%') {
            Text += '%';
            ++At;
        } else {
            Text += *At;
        }
    }
    va_end(Values);
    throw TError(Text);
}

void __throw_runtime_error(const char* Text)
{
    throw TError(Text);
}

void __throw_range_error(const char* Text)
{
    throw TError(Text);
}

void __throw_overflow_error(const char* Text)
{
    throw TError(Text);
}

void __throw_underflow_error(const char* Text)
{
    throw TError(Text);
}

}  // namespace std
