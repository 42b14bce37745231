/* File-system driver table and the file operations that route to the drivers. */
#include "lv_fs.h"
#include "lv_mem.h"

#include <string.h>

/* Registered drivers, oldest first. */
static lv_fs_drv_t * drv_table[LV_FS_DRV_MAX];
/* Slots 0 to drv_count - 1 are filled without gaps; every lookup relies on that. */
static uint32_t drv_count;

void _lv_fs_init(void)
{
    /* Only the pointers are dropped; the driver records belong to whoever registered them. */
    memset(drv_table, 0, sizeof(drv_table));
    drv_count = 0;
}

void _lv_fs_deinit(void)
{
    _lv_fs_init();
}

void lv_fs_drv_init(lv_fs_drv_t * drv)
{
    /* A callback left NULL later makes its operation return LV_FS_RES_NOT_IMP, except ready_cb,
       whose absence means ready. */
    if(drv) memset(drv, 0, sizeof(*drv));
}

/* Removes an old entry if needed, then appends. The end of the table is what lv_fs_get_drv looks
   at first, so the newest driver takes precedence. */
void lv_fs_drv_register(lv_fs_drv_t * drv)
{
    if(drv == NULL) return;
    /* A driver registered again moves to the front instead of appearing twice. */
    uint32_t i;
    for(i = 0; i < drv_count; i++) {
        if(drv_table[i] == drv) break;
    }
    if(i == drv_count && drv_count == LV_FS_DRV_MAX) i = 0; /* full: the oldest gives way */
    if(i < drv_count) {
        /* Closes the gap: with four drivers and i = 1, the pointers in slots 2 and 3 move to 1 and
           2, and the new one lands in slot 3. */
        memmove(&drv_table[i], &drv_table[i + 1], (drv_count - i - 1) * sizeof(drv_table[0]));
        drv_count--;
    }
    drv_table[drv_count++] = drv;
}

lv_fs_drv_t * lv_fs_get_drv(char letter)
{
    /* Counts one above the index so that the unsigned loop can end at 0. The letter must match
       exactly, including case. */
    for(uint32_t i = drv_count; i > 0; i--) {
        if(drv_table[i - 1]->letter == letter) return drv_table[i - 1];
    }
    return NULL;
}

bool lv_fs_is_ready(char letter)
{
    lv_fs_drv_t * drv = lv_fs_get_drv(letter);
    if(drv == NULL) return false;
    if(drv->ready_cb == NULL) return true;
    return drv->ready_cb(drv);
}

/* The driver of a path's letter, checked for readiness; *res says why there is none. */
static lv_fs_drv_t * drv_of_path(const char * path, lv_fs_res_t * res)
{
    if(path == NULL) {
        *res = LV_FS_RES_INV_PARAM;
        return NULL;
    }
    if(path[0] == '\0') {
        *res = LV_FS_RES_NOT_EX;
        return NULL;
    }
    lv_fs_drv_t * drv = lv_fs_get_drv(path[0]);
    if(drv == NULL) {
        *res = LV_FS_RES_NOT_EX;
        return NULL;
    }
    /* A driver that exists but is not ready is a hardware error, unlike an unknown letter, which
       is "does not exist". */
    if(drv->ready_cb && !drv->ready_cb(drv)) {
        *res = LV_FS_RES_HW_ERR;
        return NULL;
    }
    *res = LV_FS_RES_OK;
    return drv;
}

/* The path without its letter and colon. */
static const char * real_path(const char * path)
{
    /* drv_of_path has already refused an empty path, so there is a letter to skip. "P:1.bmp" and
       "P1.bmp" both become "1.bmp". */
    path++;
    if(*path == ':') path++;
    return path;
}

lv_fs_res_t lv_fs_open(lv_fs_file_t * file_p, const char * path, lv_fs_mode_t mode)
{
    if(file_p == NULL) return LV_FS_RES_INV_PARAM;
    /* Cleared before any check, so after a failed open the other file calls see drv == NULL and
       return LV_FS_RES_INV_PARAM. */
    file_p->file_d = NULL;
    file_p->drv = NULL;
    file_p->cache = NULL;

    lv_fs_res_t res;
    lv_fs_drv_t * drv = drv_of_path(path, &res);
    if(drv == NULL) return res;
    if(drv->open_cb == NULL) return LV_FS_RES_NOT_IMP;

    void * file_d = drv->open_cb(drv, real_path(path), mode);
    /* Drivers may signal failure with either NULL or -1. */
    if(file_d == NULL || file_d == (void *)(-1)) return LV_FS_RES_UNKNOWN;

    if(drv->cache_size) {
        lv_fs_file_cache_t * cache = (lv_fs_file_cache_t *)lv_mem_alloc(sizeof(lv_fs_file_cache_t));
        if(cache == NULL) {
            /* The caller gets no handle on this path, so the driver's file has to be closed here. */
            if(drv->close_cb) drv->close_cb(drv, file_d);
            return LV_FS_RES_OUT_OF_MEM;
        }
        /* Empty cache at position 0: the driver's own position is always `end`. */
        memset(cache, 0, sizeof(*cache));
        /* Only the bookkeeping exists so far; read_cached allocates the buffer at the first small
           read. */
        file_p->cache = cache;
    }
    file_p->drv = drv;
    file_p->file_d = file_d;
    return LV_FS_RES_OK;
}

lv_fs_res_t lv_fs_close(lv_fs_file_t * file_p)
{
    if(file_p == NULL || file_p->drv == NULL) return LV_FS_RES_INV_PARAM;
    if(file_p->drv->close_cb == NULL) return LV_FS_RES_NOT_IMP;

    /* Once the driver has been asked to close, the cache is freed and the handle cleared even if
       it reports an error, so a close cannot be repeated. */
    lv_fs_res_t res = file_p->drv->close_cb(file_p->drv, file_p->file_d);
    if(file_p->cache) {
        if(file_p->cache->buffer) lv_mem_free(file_p->cache->buffer);
        lv_mem_free(file_p->cache);
    }
    file_p->file_d = NULL;
    file_p->drv = NULL;
    file_p->cache = NULL;
    return res;
}

/* Marks the driver's position as unknown (start > end) and the cache as empty. */
static void cache_forget(lv_fs_file_cache_t * c)
{
    /* With start 1 and end 0 no position counts as cached, and cache_sync_driver must seek even
       when the target is 0. */
    c->start = 1;
    c->end = 0;
}

/* Moves the driver to `at` unless it is there already. */
static lv_fs_res_t cache_sync_driver(lv_fs_file_t * file_p, uint32_t at)
{
    lv_fs_file_cache_t * c = file_p->cache;
    /* While start <= end, the driver stands at end, so sequential access needs no seek. */
    if(at == c->end && c->start <= c->end) return LV_FS_RES_OK;
    lv_fs_res_t res = file_p->drv->seek_cb
                          ? file_p->drv->seek_cb(file_p->drv, file_p->file_d, at, LV_FS_SEEK_SET)
                          : LV_FS_RES_NOT_IMP;
    /* An empty window at the new place records where the driver now stands. */
    if(res == LV_FS_RES_OK) c->start = c->end = at;
    return res;
}

/* Serves what it can from the buffer, then fetches the rest directly or by refilling. With a
   512-byte cache holding [0, 512), position 500 and btr 100, 12 bytes come from the buffer; the
   refill at 512 needs no seek and supplies 88 more, leaving the position at 600. */
static lv_fs_res_t read_cached(lv_fs_file_t * file_p, uint8_t * buf, uint32_t btr, uint32_t * br)
{
    lv_fs_file_cache_t * c = file_p->cache;
    lv_fs_drv_t * drv = file_p->drv;
    uint32_t size = drv->cache_size;
    uint32_t pos = c->file_position;
    uint32_t done = 0;

    if(c->buffer && c->start <= pos && pos < c->end) {
        uint32_t avail = c->end - pos;
        done = btr < avail ? btr : avail;
        memcpy(buf, (const uint8_t *)c->buffer + (pos - c->start), done);
    }

    lv_fs_res_t res = LV_FS_RES_OK;
    if(done < btr) {
        uint32_t at = pos + done;
        uint32_t want = btr - done;
        res = cache_sync_driver(file_p, at);
        if(res == LV_FS_RES_OK) {
            /* If this allocation fails, the read still goes ahead without the buffer. */
            if(c->buffer == NULL && want <= size) c->buffer = lv_mem_alloc(size);
            uint32_t n = 0;
            if(want > size || c->buffer == NULL) {
                /* Large reads bypass the cache. */
                res = drv->read_cb(drv, file_p->file_d, buf + done, want, &n);
                if(n > want) n = want;
                /* The data went straight to the caller, so the window is emptied but still marks
                   the driver's position. */
                c->start = c->end = at + n;
                done += n;
            }
            else {
                /* Asks for a whole buffer even if less is wanted, so that following small reads
                   need no driver call. */
                res = drv->read_cb(drv, file_p->file_d, c->buffer, size, &n);
                if(n > size) n = size;
                c->start = at;
                c->end = at + n;
                /* Near the end of the file n can be smaller than want; the result is then a short
                   read with LV_FS_RES_OK. */
                uint32_t take = want < n ? want : n;
                memcpy(buf + done, c->buffer, take);
                done += take;
            }
            /* After a failed read nobody knows where the driver stands, so the next access must
               seek. */
            if(res != LV_FS_RES_OK) cache_forget(c);
        }
    }
    /* On failure the position stays put, although the byte count still includes what was copied. */
    if(res == LV_FS_RES_OK) c->file_position = pos + done;
    *br = done;
    return res;
}

lv_fs_res_t lv_fs_read(lv_fs_file_t * file_p, void * buf, uint32_t btr, uint32_t * br)
{
    /* Zeroed first so that every early return reports no bytes. */
    if(br != NULL) *br = 0;
    if(file_p == NULL || file_p->drv == NULL) return LV_FS_RES_INV_PARAM;
    if(file_p->drv->read_cb == NULL) return LV_FS_RES_NOT_IMP;
    /* A NULL buffer is accepted only for a zero-length read. */
    if(buf == NULL && btr > 0) return LV_FS_RES_INV_PARAM;

    uint32_t br_tmp = 0;
    lv_fs_res_t res;
    if(file_p->cache) {
        res = read_cached(file_p, (uint8_t *)buf, btr, &br_tmp);
    }
    else {
        res = file_p->drv->read_cb(file_p->drv, file_p->file_d, buf, btr, &br_tmp);
        /* Keeps the promise that the count never exceeds btr, whatever the driver reports. */
        if(br_tmp > btr) br_tmp = btr;
    }
    if(br != NULL) *br = br_tmp;
    return res;
}

lv_fs_res_t lv_fs_write(lv_fs_file_t * file_p, const void * buf, uint32_t btw, uint32_t * bw)
{
    if(bw != NULL) *bw = 0;
    if(file_p == NULL || file_p->drv == NULL) return LV_FS_RES_INV_PARAM;
    if(file_p->drv->write_cb == NULL) return LV_FS_RES_NOT_IMP;

    uint32_t bw_tmp = 0;
    lv_fs_res_t res;
    if(file_p->cache) {
        lv_fs_file_cache_t * c = file_p->cache;
        uint32_t at = c->file_position;
        /* Read-ahead may have carried the driver past the reader: after reading 10 bytes through a
           512-byte cache it can stand at 512, and writing must go back to 10. */
        res = cache_sync_driver(file_p, at);
        if(res != LV_FS_RES_OK) return res;
        res = file_p->drv->write_cb(file_p->drv, file_p->file_d, buf, btw, &bw_tmp);
        if(bw_tmp > btw) bw_tmp = btw;
        /* The written bytes may overlap the cached ones: drop the cache. */
        if(res == LV_FS_RES_OK) c->start = c->end = at + bw_tmp;
        else cache_forget(c);
        /* Unlike a read, a failed write still advances by the bytes the driver reported. */
        c->file_position = at + bw_tmp;
    }
    else {
        res = file_p->drv->write_cb(file_p->drv, file_p->file_d, buf, btw, &bw_tmp);
        if(bw_tmp > btw) bw_tmp = btw;
    }
    if(bw != NULL) *bw = bw_tmp;
    return res;
}

/* With a cache, SET and CUR only change file_position and never check it against the file size; a
   driver error can surface no earlier than the next read or write. */
lv_fs_res_t lv_fs_seek(lv_fs_file_t * file_p, uint32_t pos, lv_fs_whence_t whence)
{
    if(file_p == NULL || file_p->drv == NULL) return LV_FS_RES_INV_PARAM;
    if(file_p->drv->seek_cb == NULL) return LV_FS_RES_NOT_IMP;
    if(file_p->cache == NULL) return file_p->drv->seek_cb(file_p->drv, file_p->file_d, pos, whence);

    /* With a cache the driver is moved only when a read needs bytes outside it. */
    lv_fs_file_cache_t * c = file_p->cache;
    switch(whence) {
        case LV_FS_SEEK_SET:
            c->file_position = pos;
            return LV_FS_RES_OK;
        case LV_FS_SEEK_CUR:
            c->file_position += pos;
            return LV_FS_RES_OK;
        case LV_FS_SEEK_END: {
            /* Only the driver knows the size: seek there and ask where that is. */
            if(file_p->drv->tell_cb == NULL) return LV_FS_RES_NOT_IMP;
            lv_fs_res_t res = file_p->drv->seek_cb(file_p->drv, file_p->file_d, pos, LV_FS_SEEK_END);
            uint32_t at = 0;
            if(res == LV_FS_RES_OK) res = file_p->drv->tell_cb(file_p->drv, file_p->file_d, &at);
            if(res == LV_FS_RES_OK) {
                /* The driver has moved, so the old window would break the rule that end is its
                   position. The buffer itself is kept for reuse. */
                c->start = c->end = at;
                c->file_position = at;
            }
            else {
                cache_forget(c);
            }
            return res;
        }
        default:
            return LV_FS_RES_INV_PARAM;
    }
}

lv_fs_res_t lv_fs_tell(lv_fs_file_t * file_p, uint32_t * pos)
{
    if(pos == NULL) return LV_FS_RES_INV_PARAM;
    *pos = 0;
    if(file_p == NULL || file_p->drv == NULL) return LV_FS_RES_INV_PARAM;
    if(file_p->drv->tell_cb == NULL) return LV_FS_RES_NOT_IMP;
    /* The driver may be ahead of the reader because of read-ahead, so its own position would be
       the wrong answer. */
    if(file_p->cache) {
        *pos = file_p->cache->file_position;
        return LV_FS_RES_OK;
    }
    return file_p->drv->tell_cb(file_p->drv, file_p->file_d, pos);
}

lv_fs_res_t lv_fs_dir_open(lv_fs_dir_t * rddir_p, const char * path)
{
    if(rddir_p == NULL) return LV_FS_RES_INV_PARAM;
    /* As with files, the handle is filled in only after the driver has succeeded. */
    rddir_p->dir_d = NULL;
    rddir_p->drv = NULL;

    lv_fs_res_t res;
    lv_fs_drv_t * drv = drv_of_path(path, &res);
    if(drv == NULL) return res;
    if(drv->dir_open_cb == NULL) return LV_FS_RES_NOT_IMP;

    void * dir_d = drv->dir_open_cb(drv, real_path(path));
    if(dir_d == NULL || dir_d == (void *)(-1)) return LV_FS_RES_UNKNOWN;
    rddir_p->drv = drv;
    rddir_p->dir_d = dir_d;
    return LV_FS_RES_OK;
}

lv_fs_res_t lv_fs_dir_read(lv_fs_dir_t * rddir_p, char * fn)
{
    if(fn == NULL) return LV_FS_RES_INV_PARAM;
    /* Leaves an empty name on the early errors below. No length reaches the driver, so fn needs
       room for the longest name it may write. */
    fn[0] = '\0';
    if(rddir_p == NULL || rddir_p->drv == NULL || rddir_p->dir_d == NULL) return LV_FS_RES_INV_PARAM;
    if(rddir_p->drv->dir_read_cb == NULL) return LV_FS_RES_NOT_IMP;
    return rddir_p->drv->dir_read_cb(rddir_p->drv, rddir_p->dir_d, fn);
}

lv_fs_res_t lv_fs_dir_close(lv_fs_dir_t * rddir_p)
{
    if(rddir_p == NULL || rddir_p->drv == NULL || rddir_p->dir_d == NULL) return LV_FS_RES_INV_PARAM;
    if(rddir_p->drv->dir_close_cb == NULL) return LV_FS_RES_NOT_IMP;
    lv_fs_res_t res = rddir_p->drv->dir_close_cb(rddir_p->drv, rddir_p->dir_d);
    /* Cleared whatever the driver returned; a second close gets LV_FS_RES_INV_PARAM. */
    rddir_p->dir_d = NULL;
    rddir_p->drv = NULL;
    return res;
}

char * lv_fs_get_letters(char * buf)
{
    uint32_t n = 0;
    /* A letter registered by two drivers appears twice. */
    for(uint32_t i = drv_count; i > 0; i--) buf[n++] = drv_table[i - 1]->letter;
    buf[n] = '\0';
    return buf;
}

const char * lv_fs_get_ext(const char * fn)
{
    if(fn == NULL) return "";
    /* Searches backwards and skips index 0, so ".bmp" has no extension. "S:/a.tar.gz" gives "gz",
       and "S:/a.b/file" gives "" because the slash is met first. */
    for(size_t i = strlen(fn); i > 0; i--) {
        if(fn[i] == '.') return &fn[i + 1];
        if(fn[i] == '/' || fn[i] == '\\') return ""; /* a separator before any '.' */
    }
    return "";
}

/* Strips trailing separators, then cuts at the last one left: "S:/a/b/" becomes "S:/a", then "S:".
   A path without separators stays as it is. */
char * lv_fs_up(char * path)
{
    size_t len = strlen(path);
    if(len == 0) return path;
    len--;
    while(path[len] == '/' || path[len] == '\\') {
        path[len] = '\0';
        /* Stops before the unsigned len would wrap below 0; a path of separators alone ends up
           empty. */
        if(len == 0) return path;
        len--;
    }
    size_t i;
    for(i = len; i > 0; i--) {
        if(path[i] == '/' || path[i] == '\\') break;
    }
    if(i > 0) path[i] = '\0';
    return path;
}

/* Returns a pointer into path, so trailing separators are skipped in the search but remain in the
   result: "S:/a/b/" gives "b/". */
const char * lv_fs_get_last(const char * path)
{
    size_t len = strlen(path);
    if(len == 0) return path;
    len--;
    while(path[len] == '/' || path[len] == '\\') {
        if(len == 0) return path;
        len--;
    }
    size_t i;
    for(i = len; i > 0; i--) {
        if(path[i] == '/' || path[i] == '\\') break;
    }
    if(i == 0) return path;
    return &path[i + 1];
}
