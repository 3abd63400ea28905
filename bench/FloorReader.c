/* The floor of gamesmith's show and set: a C program that reads the same bytes and does
 * the least a program must do with them.
 *   floor_reader show FILE...   prints each file's whole records as JSON: its slot, its
 *                               name field (16 bytes at 8) and every byte of the record
 *   floor_reader set FILE       writes one byte of the first record in place and flushes
 * A saved game's (*.GAM) records start where the 4 bytes at 16 say; a character file holds
 * one record at 0. Records are 1754 bytes. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { RecordSize = 1754, NameAt = 8, NameSize = 16, ValueAt = 52 };

static long firstRecord(const unsigned char *bytes, long size, const char *path)
{
    const char *dot = strrchr(path, '.');
    if (dot == NULL || strcasecmp(dot, ".GAM") != 0 || size < 20)
        return 0;
    return (long)bytes[16] | (long)bytes[17] << 8 | (long)bytes[18] << 16 | (long)bytes[19] << 24;
}

static unsigned char *readWhole(const char *path, long *size)
{
    FILE *file = fopen(path, "rb");
    if (file == NULL)
        return NULL;
    fseek(file, 0, SEEK_END);
    *size = ftell(file);
    fseek(file, 0, SEEK_SET);
    unsigned char *bytes = malloc((size_t)*size + 1);
    if (bytes != NULL && fread(bytes, 1, (size_t)*size, file) != (size_t)*size) {
        free(bytes);
        bytes = NULL;
    }
    fclose(file);
    return bytes;
}

static int show(const char *path, int first)
{
    long size = 0;
    unsigned char *bytes = readWhole(path, &size);
    if (bytes == NULL)
        return 1;
    printf("%s{\"file\":\"%s\",\"characters\":[", first ? "" : ",", path);
    int slot = 0;
    for (long at = firstRecord(bytes, size, path); at + RecordSize <= size && slot < 7; at += RecordSize, ++slot) {
        printf("%s{\"slot\":%d,\"name\":\"", slot ? "," : "", slot + 1);
        for (int i = 0; i < NameSize && bytes[at + NameAt + i] != 0; ++i)
            printf("\\u%04x", bytes[at + NameAt + i]);
        printf("\",\"bytes\":[");
        for (int i = 0; i < RecordSize; ++i)
            printf(i ? ",%d" : "%d", bytes[at + i]);
        printf("]}");
    }
    printf("]}");
    free(bytes);
    return 0;
}

static int set(const char *path)
{
    long size = 0;
    unsigned char *bytes = readWhole(path, &size);
    if (bytes == NULL)
        return 1;
    const long at = firstRecord(bytes, size, path) + ValueAt;
    free(bytes);
    const int file = open(path, O_RDWR);
    const unsigned char value = 7;
    const int written = file >= 0 && pwrite(file, &value, 1, at) == 1 && fsync(file) == 0;
    if (file >= 0)
        close(file);
    return written ? 0 : 1;
}

int main(int argc, char **argv)
{
    if (argc >= 3 && strcmp(argv[1], "show") == 0) {
        printf("[");
        for (int i = 2; i < argc; ++i)
            if (show(argv[i], i == 2) != 0)
                return 1;
        printf("]\n");
        return 0;
    }
    if (argc == 3 && strcmp(argv[1], "set") == 0)
        return set(argv[2]);
    fprintf(stderr, "usage: floor_reader show FILE... | set FILE\n");
    return 2;
}
