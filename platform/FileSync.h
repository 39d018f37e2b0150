#pragma once

#include <QString>

// Moving written data from the operating system's cache onto the storage device, so that it
// survives a power loss. Qt does this only inside QSaveFile::commit(), which ignores a failure.
namespace FileSync {

// Flushes the data written through the open file descriptor handle to the device. Returns
// whether the device took it; errno says why not.
bool syncData(int handle);

// Makes the entries of folder durable, such as a file just renamed into it. Returns whether the
// device took them; errno says why not.
bool syncFolder(const QString &folder);

} // namespace FileSync
