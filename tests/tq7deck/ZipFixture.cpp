/*
 * Builds and reads zip archives in memory with libzip, and compresses bytes with zstd, for tests
 * that feed hand-made packages to the tool. MakeZip adds entries to a growable buffer source and
 * reads the finished archive back out of it after zip_close. ZipEntry opens a byte string
 * read-only and returns the contents of one entry.
 */
#include "ZipFixture.h"

#include <zip.h>
#include <zstd.h>

#include <gtest/gtest.h>

std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_source_keep adds a reference, so zip_close does not free the buffer that ends up holding
    // the archive bytes.
    zip_source_keep(buffer);
    zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : entries) {
        zip_source_t* entry = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        zip_file_add(zip, name.c_str(), entry, ZIP_FL_ENC_UTF_8);
    }
    EXPECT_EQ(zip_close(zip), 0);
    std::string out;
    zip_stat_t st;
    zip_source_stat(buffer, &st);
    out.resize(st.size);
    zip_source_open(buffer);
    zip_source_read(buffer, out.data(), st.size);
    zip_source_close(buffer);
    zip_source_free(buffer);
    return out;
}

std::string ZipEntry(const std::string& bytes, const std::string& name)
{
    zip_error_t error;
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_stat_t st;
    zip_stat(zip, name.c_str(), 0, &st);
    std::string out(st.size, '\0');
    zip_file_t* file = zip_fopen(zip, name.c_str(), 0);
    zip_fread(file, out.data(), st.size);
    zip_fclose(file);
    zip_discard(zip);
    return out;
}

std::string Zstd(const std::string& bytes)
{
    std::string out(ZSTD_compressBound(bytes.size()), '\0');
    out.resize(ZSTD_compress(out.data(), out.size(), bytes.data(), bytes.size(), 3));
    return out;
}
