#include "ReturnStudioMain.h"

int main(int argc, char* argv[])
{
    return ReturnStudioMain(argc, argv);
}
