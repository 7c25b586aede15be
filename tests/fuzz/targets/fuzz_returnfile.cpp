// The return-file reader: the bytes of a ".r25" file as the program reads a
// file of a return file's size (all at once, then ReturnFileData::Serialize). A
// file that reads is written back and must read again: a return that opens must
// never save into a file that does not.
#include "FormkitTypes.h"
#include "FuzzSupport.h"
#include "MyDataStream.h"
#include "ReturnFileData.h"
#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ReturnFileData read(0);
    {
        MyDataStream in(fuzzsupport::bytes(data, size));
        if (read.Serialize(formkit::kEditionCode, in) != 0)
            return 0;
    }
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    {
        MyDataStream out(&written, MyDataStream::Storing);
        if (read.Serialize(formkit::kEditionCode, out) != 0)
            return 0;
    }
    ReturnFileData again(0);
    MyDataStream in(written.data());
    if (again.Serialize(formkit::kEditionCode, in) != 0)
        fuzzsupport::broken("returnfile", "a return that was read and saved does not read again");
    return 0;
}
