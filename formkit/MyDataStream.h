#pragma once
#include "CString.h"
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <functional>

// Binary archive of return files: little-endian integers and IEEE doubles over a QIODevice.
// Every read checks the stream: once a read fails (past the end, a count or length larger
// than what remains, a value that cannot be right) the status stays bad, later reads yield
// zeros, and the caller refuses the file.
class MyDataStream {
public:
    enum Mode { Storing, Loading };
    enum Status { Ok = 0, ReadPastEnd = 1, ReadCorruptData = 2, WriteFailed = 3 };

    MyDataStream(QIODevice* device, Mode mode);
    MyDataStream(const MyDataStream&) = delete;
    MyDataStream& operator=(const MyDataStream&) = delete;

    bool IsStoring() const { return m_mode == Storing; }
    bool IsLoading() const { return m_mode == Loading; }
    QIODevice* device() const { return m_dev; }

    Status status() const { return m_status; }
    bool ok() const { return m_status == Ok; }
    void setStatus(Status s);               // keeps the first failure
    void setCorrupt() { setStatus(ReadCorruptData); }
    const CString& errorText() const { return m_error; }
    void setErrorText(const CString& t) { if (m_error.IsEmpty()) m_error = t; }

    // Bytes left to read; for sequential devices what is buffered.
    qint64 bytesRemaining() const;

    // Plain values.
    void writeInt32(qint32 v);
    void writeUInt32(quint32 v);
    void writeUInt8(quint8 v);
    void writeDouble(double v);
    void writeString(const CString& s);     // int32 byte length + UTF-8 bytes
    void writeRaw(const char* data, int len);

    qint32 readInt32();
    quint32 readUInt32();
    quint8 readUInt8();
    double readDouble();                    // non-finite values mark the stream corrupt
    CString readString();
    // Reads exactly len bytes into data; false (and status bad) when fewer remain.
    bool Read(char* data, int len);
    // A count of items that follow, each at least minItemBytes long: refused when the
    // rest of the stream cannot hold them.
    qint32 readCount(int minItemBytes);

    // MFC-style shorthands.
    MyDataStream& operator<<(qint32 v) { writeInt32(v); return *this; }
    MyDataStream& operator<<(quint32 v) { writeUInt32(v); return *this; }
    MyDataStream& operator<<(double v) { writeDouble(v); return *this; }
    MyDataStream& operator<<(const CString& s) { writeString(s); return *this; }
    MyDataStream& operator>>(qint32& v) { v = readInt32(); return *this; }
    MyDataStream& operator>>(quint32& v) { v = readUInt32(); return *this; }
    MyDataStream& operator>>(double& v) { v = readDouble(); return *this; }
    MyDataStream& operator>>(CString& s) { s = readString(); return *this; }

    // A length-prefixed block: what body writes is preceded by its byte count, so that a
    // reader can skip a block it cannot interpret and a damaged block cannot run past its end.
    void writeBlock(const std::function<void(MyDataStream&)>& body);
    // Reads one block and hands it to body on a stream of its own (null body: skip it).
    // Returns false when the block could not be read or body left its stream bad.
    bool readBlock(const std::function<void(MyDataStream&)>& body);

private:
    QIODevice* m_dev;
    Mode m_mode;
    Status m_status = Ok;
    CString m_error;
};
