// Placeholder until the application shell lands.
#include <cstdio>

int main()
{
    std::puts("Tamsel");
    return 0;
}
