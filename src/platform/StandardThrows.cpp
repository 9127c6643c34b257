// The standard library raises its errors (a position past a string's end, a
// container grown past its limit, a number that does not parse) through these
// functions. Its own versions build std::logic_error and its kin, whose
// copy-on-write strings would be some 45 KB of each program; these raise a
// TError with the same text, which every error boundary catches as the
// std::exception it is. Linked into the programs as an object, not from an
// archive, so that the linker never takes the library's versions beside them.
#include "Error.h"

#include <new>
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

// The text is a printf format whose values are left out: it still names the
// operation that failed.
void __throw_out_of_range_fmt(const char* Format, ...)
{
    throw TError(Format);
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
