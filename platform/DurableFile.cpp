/*
 * Puts files on the disk so that a name appears only once its data is flushed. WriteBeside writes
 * a file under a temporary name, and PlaceTogether then flushes, renames and flushes the folders
 * for a whole group. A PendingFile carries the open handle and both names between the two steps.
 * WriteBeside throws, but PlaceTogether only records each file's failure, so its caller must look
 * there. The other functions read, move aside or remove single files.
 */
#include "platform/DurableFile.h"

#include "platform/Errors.h"
#include "platform/FileLock.h"
#include "platform/FileStream.h"
#include "platform/OwnedHandle.h"
#include "platform/Ownership.h"
#include "platform/Paths.h"
#include "platform/SystemIo.h"

#include <algorithm>

namespace platform {

namespace {

// A bare file name has no folder part and lies in the current folder, which "." lets openFolder
// open.
std::string folderOf(const std::string &path)
{
    return FolderOf(path).empty() ? std::string(".") : FolderOf(path);
}

FileHandle openFolder(const std::string &folder, SystemError &error)
{
    OpenRequest request;
    request.folder = true;
    return systemIo().open(folder, request, error);
}

// Flushes `handles` at once: the failure of each, empty where it was flushed.
std::vector<Phrase> flushTogether(const std::vector<FileHandle> &handles)
{
    std::vector<bool> flushed;
    std::vector<SystemError> errors;
    systemIo().flushTogether(handles, flushed, errors);
    std::vector<Phrase> failures(handles.size());
    for (std::size_t i = 0; i < handles.size(); ++i)
        if (!flushed[i])
            failures[i] = errors[i].Said();
    return failures;
}

} // namespace

Phrase FlushFolderOf(const std::string &path)
{
    SystemError error;
    const FileHandle handle = openFolder(folderOf(path), error);
    if (handle == NoHandle)
        return error.Said();
    // The reason for a failed flush comes from the stream, so reusing error for the close does not
    // lose it.
    THandleStream stream(handle);
    const bool flushed = stream.FlushToDisk();
    systemIo().close(handle, error);
    return flushed ? Phrase() : stream.Failure();
}

// False means only that nothing has this name. True does not promise content: for a folder or
// other special file, or a size above limit, bytes stays empty and the caller must tell from info.
// The size is cast to 32 bits for the read, so limit must not exceed that range.
bool ReadFileIfExists(const std::string &path, std::int64_t limit, std::vector<std::uint8_t> &bytes, FileInfo &info)
{
    bytes.clear();
    OpenRequest request;
    request.noFollow = true;
    SystemError error;
    // A query or read failure is carried out of the block, so the handle is closed before the
    // exception is raised.
    Phrase failure;
    {
        const OwnedHandle handle(systemIo().open(path, request, error));
        if (!handle.isOpen() && error.Is(ErrorKind::NotFound))
            return false;
        if (!handle.isOpen())
            throw EFOpenError(ExpandFileName(path), Refusal(error));
        THandleStream stream(handle.handle());
        if (!systemIo().queryFile(handle.handle(), info, error))
            failure = error.Said();
        else if (info.Kind == FileKind::Regular && info.State.Size <= limit) {
            bytes.assign(static_cast<std::size_t>(info.State.Size), 0);
            const auto count = static_cast<std::int32_t>(bytes.size());
            if (stream.Read(bytes.data(), count) != count)
                failure = stream.Failure();
        }
    }
    if (!failure.Empty())
        throw EReadError(ExpandFileName(path), failure);
    return true;
}

namespace {

constexpr const char *NewSuffix = ".new";

// Deletes what holds the name `path` before a new file takes it: only a file of the running
// user's own (a journal an earlier save left), never another user's file, a folder or a
// link, which stay as they are and refuse the new file.
void clearName(const std::string &path)
{
    OpenRequest request;
    request.noFollow = true;
    SystemError error;
    FileInfo taken;
    {
        // The handle serves only to learn the kind and owner, and is closed at the end of this
        // block, before the removal.
        const OwnedHandle held(systemIo().open(path, request, error));
        if (!held.isOpen() && error.Is(ErrorKind::NotFound))
            return;
        if (!held.isOpen())
            throw EFCreateError(ExpandFileName(path), Refusal(error));
        if (!systemIo().queryFile(held.handle(), taken, error))
            throw EFCreateError(ExpandFileName(path), error.Said());
    }
    if (taken.Kind != FileKind::Regular)
        throw EFCreateError(ExpandFileName(path), NotRegularFile(taken.Kind));
    if (taken.Owner != systemIo().userId())
        throw EFCreateError(ExpandFileName(path),
                            SMITH_PHRASE("Messages", "The name is taken by a file of another user"));
    // A file that vanished since the check is no failure, as the name is free either way.
    if (!systemIo().remove(path, error) && !error.Is(ErrorKind::NotFound))
        throw EFCreateError(ExpandFileName(path), Refusal(error));
}

} // namespace

PendingFile WriteBeside(const std::string &path, const void *data, std::size_t size, const FileInfo &writtenFor)
{
    const std::string newPath = path + NewSuffix;
    // The final name is cleared as well, so an earlier file there is gone before the new one is
    // complete, and stays gone if the write fails. Use this only where the old content may be
    // lost.
    clearName(path);
    clearName(newPath);
    SystemError error;
    OwnedHandle handle(
        systemIo().open(newPath, {Access::Write, Creation::CreateNew, Sharing::Everyone, false, true, true}, error));
    if (!handle.isOpen())
        throw EFCreateError(ExpandFileName(path), Refusal(error));
    TakeOwnershipOf(handle.handle(), writtenFor);
    THandleStream stream(handle.handle());
    // Write takes a 32-bit count, so size must fit one.
    const auto count = static_cast<std::int32_t>(size);
    if (stream.Write(data, count) != count) {
        // The reason is taken before the cleanup. release() gives up ownership, so the handle is
        // not closed a second time when the exception leaves.
        const Phrase failure = stream.Failure();
        systemIo().close(handle.release(), error);
        systemIo().remove(newPath, error);
        throw EWriteError(ExpandFileName(path), failure);
    }
    // The data is not flushed yet: the handle goes along open because PlaceTogether flushes
    // through it.
    return PendingFile{path, newPath, std::move(handle), {}};
}

namespace {

// Flushes the data of `files` at once, closes them and renames each that was flushed to
// its name: whether each was renamed (else its failure is set).
std::vector<bool> flushAndRename(const std::vector<PendingFile *> &files)
{
    std::vector<FileHandle> handles;
    for (const PendingFile *file : files)
        handles.push_back(file->handle.handle());
    // All data is flushed before the first rename. The other order could, after a crash, leave a
    // final name on a file whose data never reached the disk.
    const std::vector<Phrase> failures = flushTogether(handles);
    std::vector<bool> renamed(files.size(), false);
    SystemError error;
    for (std::size_t i = 0; i < files.size(); ++i) {
        PendingFile &file = *files[i];
        systemIo().close(file.handle.release(), error);
        FileHandle noTarget = NoHandle;
        // A file that was not flushed keeps its temporary name, and renamed[i] stays false, which
        // later tells PlaceTogether which name to remove.
        if (!failures[i].Empty())
            file.failure = failures[i];
        else if (!(renamed[i] = systemIo().rename(file.written, file.path, noTarget, error)))
            file.failure = error.Said();
    }
    return renamed;
}

// Flushes the folders of `paths` at once, each folder once: why each path's folder could
// not be flushed, or an empty phrase.
std::vector<Phrase> flushFoldersOf(const std::vector<std::string> &paths)
{
    // Folders are compared as text, so two spellings of one folder count as two; that costs only
    // an extra flush.
    std::vector<std::string> folders;
    for (const std::string &path : paths)
        if (std::find(folders.begin(), folders.end(), folderOf(path)) == folders.end())
            folders.push_back(folderOf(path));
    SystemError error;
    std::vector<Phrase> folderFailures(folders.size());
    std::vector<FileHandle> handles;
    for (std::size_t f = 0; f < folders.size(); ++f) {
        const FileHandle handle = openFolder(folders[f], error);
        if (handle == NoHandle)
            folderFailures[f] = error.Said();
        else
            handles.push_back(handle);
    }
    const std::vector<Phrase> flushFailures = flushTogether(handles);
    // handles holds only the folders that opened, so opened counts apart from f. With folders A, B
    // and C where B did not open, C is f = 2 but takes flushFailures[1].
    for (std::size_t f = 0, opened = 0; f < folders.size(); ++f)
        if (folderFailures[f].Empty()) {
            folderFailures[f] = flushFailures[opened];
            systemIo().close(handles[opened++], error);
        }
    std::vector<Phrase> failures;
    for (const std::string &path : paths)
        failures.push_back(folderFailures[static_cast<std::size_t>(
            std::find(folders.begin(), folders.end(), folderOf(path)) - folders.begin())]);
    return failures;
}

} // namespace

void PlaceTogether(const std::vector<PendingFile *> &files)
{
    // Null entries and files that already failed are passed over and left as they are, their
    // temporary files included.
    std::vector<PendingFile *> placing;
    for (PendingFile *file : files)
        if (file && file->failure.Empty())
            placing.push_back(file);
    const std::vector<bool> renamed = flushAndRename(placing);
    std::vector<PendingFile *> named;
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < placing.size(); ++i)
        if (renamed[i]) {
            named.push_back(placing[i]);
            paths.push_back(placing[i]->path);
        }
    // The renames count as done only once the folders holding the names are flushed. Files in one
    // folder share its failure, so all of them then fail together.
    const std::vector<Phrase> folderFailures = flushFoldersOf(paths);
    for (std::size_t i = 0; i < named.size(); ++i)
        named[i]->failure = folderFailures[i];
    SystemError error;
    // What failed is removed under the name it has now: the final one if the rename went through,
    // else the temporary one. A file with an empty failure is in place.
    for (std::size_t i = 0; i < placing.size(); ++i)
        if (!placing[i]->failure.Empty())
            systemIo().remove(renamed[i] ? placing[i]->path : placing[i]->written, error);
}

Phrase RenameAside(const std::string &path, const std::string &suffix, std::string &newPath)
{
    constexpr int Names = 99;
    // The first name has no number: for "a.gam" and ".old" the names are "a.gam.old", "a.gam.old2"
    // and so on to "a.gam.old99".
    const auto nameOf = [&](int n) { return path + suffix + (n == 1 ? std::string() : std::to_string(n)); };
    SystemError error;
    for (int n = 1; n <= Names; ++n) {
        newPath = nameOf(n);
        FileInfo taken;
        // A taken name is skipped, since a rename onto it could replace that file. An error other
        // than NotFound leaves unknown whether the name is free, so the search ends there.
        if (systemIo().queryPath(newPath, taken, error))
            continue;
        if (!error.Is(ErrorKind::NotFound))
            return error.Said();
        FileHandle noTarget = NoHandle;
        if (!systemIo().rename(path, newPath, noTarget, error))
            return error.Said();
        // A failure from here comes after the rename: the file already has the name in newPath,
        // though that may not outlast a crash.
        return FlushFolderOf(path);
    }
    return SMITH_PHRASE("Messages", "the names \"%1\" to \"%2\" are all taken").Arg(nameOf(1)).Arg(nameOf(Names));
}

Phrase RemoveFile(const std::string &path)
{
    SystemError error;
    // A file that is already gone counts as removed, so calling this twice does no harm.
    if (!systemIo().remove(path, error) && !error.Is(ErrorKind::NotFound))
        return error.Said();
    return {};
}

} // namespace platform
