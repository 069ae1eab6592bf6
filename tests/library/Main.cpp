/*
 * Takes the library's path from the one argument GoogleTest leaves, then runs the tests.
 */
#include "tests/library/LoadedLibrary.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2)
    {
        std::cerr << "usage: library_tests [--gtest_...] LIBRARY\n";
        return 2;
    }
    QMA::Test::libraryPath = argv[1];
    return RUN_ALL_TESTS();
}
