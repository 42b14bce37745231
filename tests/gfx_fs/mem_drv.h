// An in-memory file-system driver for the tests: named files, call counts, optional faults.
#pragma once

#include "gfx/misc/lv_fs.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

// The callbacks reach their MemFs through drv.user_data, which holds the address the object had in
// its constructor. An instance must therefore not be copied or moved, and has to outlive its
// registration and its handles.
struct MemFs {
    // One open file. data points at the vector inside files, so that entry must stay in the map
    // until the handle is closed.
    struct Handle {
        const std::vector<uint8_t> * data;
        uint32_t pos;
    };

    lv_fs_drv_t drv{};
    std::map<std::string, std::vector<uint8_t>> files;
    // Holds every path as it reached open_cb, failed opens included.
    std::vector<std::string> opened_paths;
    int open_handles = 0;
    int reads = 0, seeks = 0;
    bool ready = true;

    explicit MemFs(char letter, uint16_t cache_size = 0)
    {
        lv_fs_drv_init(&drv);
        drv.letter = letter;
        drv.cache_size = cache_size;
        drv.user_data = this;
        drv.ready_cb = [](lv_fs_drv_t * d) { return self(d)->ready; };
        drv.open_cb = [](lv_fs_drv_t * d, const char * path, lv_fs_mode_t mode) -> void * {
            MemFs * fs = self(d);
            fs->opened_paths.push_back(path);
            auto it = fs->files.find(path);
            // A missing name and any mode but plain reading, read-write included, both answer a
            // null handle.
            if(it == fs->files.end() || mode != LV_FS_MODE_RD) return nullptr;
            fs->open_handles++;
            return new Handle{&it->second, 0};
        };
        drv.close_cb = [](lv_fs_drv_t * d, void * f) {
            self(d)->open_handles--;
            delete static_cast<Handle *>(f);
            return (lv_fs_res_t)LV_FS_RES_OK;
        };
        // Short reads at the end of the file.
        drv.read_cb = [](lv_fs_drv_t * d, void * f, void * buf, uint32_t btr, uint32_t * br) {
            self(d)->reads++;
            Handle * h = static_cast<Handle *>(f);
            uint32_t size = (uint32_t)h->data->size();
            // Testing pos first keeps size - pos from wrapping below zero. With 10 bytes, pos 8
            // and btr 4 the read copies 2; at pos 12 it copies none and still answers OK.
            uint32_t n = h->pos >= size ? 0 : std::min(btr, size - h->pos);
            if(n) std::memcpy(buf, h->data->data() + h->pos, n);
            h->pos += n;
            *br = n;
            return (lv_fs_res_t)LV_FS_RES_OK;
        };
        drv.seek_cb = [](lv_fs_drv_t * d, void * f, uint32_t pos, lv_fs_whence_t whence) {
            self(d)->seeks++;
            Handle * h = static_cast<Handle *>(f);
            // No bound is checked here: a position past the end is stored as it is, and the next
            // read then gives zero bytes.
            if(whence == LV_FS_SEEK_SET) h->pos = pos;
            else if(whence == LV_FS_SEEK_CUR) h->pos += pos;
            else if(whence == LV_FS_SEEK_END) h->pos = (uint32_t)h->data->size() + pos;
            return (lv_fs_res_t)LV_FS_RES_OK;
        };
        drv.tell_cb = [](lv_fs_drv_t *, void * f, uint32_t * pos) {
            *pos = static_cast<Handle *>(f)->pos;
            return (lv_fs_res_t)LV_FS_RES_OK;
        };
    }

    void add(const std::string & name, std::vector<uint8_t> bytes) { files[name] = std::move(bytes); }
    void register_drv() { lv_fs_drv_register(&drv); }

    static MemFs * self(lv_fs_drv_t * d) { return static_cast<MemFs *>(d->user_data); }
};

inline std::vector<uint8_t> counting_bytes(size_t n)
{
    std::vector<uint8_t> v(n);
    // The cast keeps the low 8 bits: the bytes start 3, 10, 17, and byte 37 is 262 - 256 = 6. As 7
    // is odd, the pattern repeats only after 256 bytes, so data read from a wrong offset shows.
    for(size_t i = 0; i < n; i++) v[i] = (uint8_t)(i * 7 + 3);
    return v;
}
