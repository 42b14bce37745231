/* File-system driver interface: drivers registered under a drive letter,
 * files opened by paths such as "P:1.bmp" (letter, colon, driver path).
 *
 * Lifecycle: lv_init calls _lv_fs_init() (forgets every driver);
 * lv_deinit calls _lv_fs_deinit(). The table of drivers is static, not in
 * the memory pool; drivers are kept by pointer and must outlive their use. */
#ifndef LV_FS_H
#define LV_FS_H

#include "lv_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define LV_FS_MAX_FN_LENGTH 64
#define LV_FS_MAX_PATH_LENGTH 256
/* Drivers that can be registered at once. */
#define LV_FS_DRV_MAX 26

enum {
    LV_FS_RES_OK = 0,
    LV_FS_RES_HW_ERR,     /* low-level hardware error */
    LV_FS_RES_FS_ERR,     /* error in the file system structure */
    LV_FS_RES_NOT_EX,     /* driver, file or directory does not exist */
    LV_FS_RES_FULL,       /* disk full */
    LV_FS_RES_LOCKED,     /* the file is already opened */
    LV_FS_RES_DENIED,     /* access denied */
    LV_FS_RES_BUSY,       /* the file system cannot handle it now */
    LV_FS_RES_TOUT,       /* timed out */
    LV_FS_RES_NOT_IMP,    /* the driver lacks the function */
    LV_FS_RES_OUT_OF_MEM, /* not enough memory */
    LV_FS_RES_INV_PARAM,  /* invalid argument */
    LV_FS_RES_UNKNOWN,    /* any other error */
};
typedef uint8_t lv_fs_res_t;

enum {
    LV_FS_MODE_WR = 0x01,
    LV_FS_MODE_RD = 0x02,
};
typedef uint8_t lv_fs_mode_t;

typedef enum {
    LV_FS_SEEK_SET = 0x00,
    LV_FS_SEEK_CUR = 0x01,
    LV_FS_SEEK_END = 0x02,
} lv_fs_whence_t;

typedef struct _lv_fs_drv_t {
    char letter;
    uint16_t cache_size; /* read cache per open file in bytes, 0: none */
    bool (*ready_cb)(struct _lv_fs_drv_t * drv);

    void * (*open_cb)(struct _lv_fs_drv_t * drv, const char * path, lv_fs_mode_t mode);
    lv_fs_res_t (*close_cb)(struct _lv_fs_drv_t * drv, void * file_p);
    lv_fs_res_t (*read_cb)(struct _lv_fs_drv_t * drv, void * file_p, void * buf, uint32_t btr, uint32_t * br);
    lv_fs_res_t (*write_cb)(struct _lv_fs_drv_t * drv, void * file_p, const void * buf, uint32_t btw, uint32_t * bw);
    lv_fs_res_t (*seek_cb)(struct _lv_fs_drv_t * drv, void * file_p, uint32_t pos, lv_fs_whence_t whence);
    lv_fs_res_t (*tell_cb)(struct _lv_fs_drv_t * drv, void * file_p, uint32_t * pos_p);

    void * (*dir_open_cb)(struct _lv_fs_drv_t * drv, const char * path);
    lv_fs_res_t (*dir_read_cb)(struct _lv_fs_drv_t * drv, void * rddir_p, char * fn);
    lv_fs_res_t (*dir_close_cb)(struct _lv_fs_drv_t * drv, void * rddir_p);

    void * user_data;
} lv_fs_drv_t;

/* Read cache: bytes [start, end) of the file are in buffer; file_position is the reader's position. */
typedef struct {
    uint32_t start;
    uint32_t end;
    uint32_t file_position;
    void * buffer;
} lv_fs_file_cache_t;

typedef struct {
    void * file_d;
    lv_fs_drv_t * drv;
    lv_fs_file_cache_t * cache;
} lv_fs_file_t;

typedef struct {
    void * dir_d;
    lv_fs_drv_t * drv;
} lv_fs_dir_t;

void _lv_fs_init(void);
void _lv_fs_deinit(void);

/* Clears a driver record; set its letter and callbacks, then register it. */
void lv_fs_drv_init(lv_fs_drv_t * drv);
/* Registers a driver by pointer; the latest driver of a letter wins. */
void lv_fs_drv_register(lv_fs_drv_t * drv);
lv_fs_drv_t * lv_fs_get_drv(char letter);
/* The letter has a driver whose ready callback (if any) says yes. */
bool lv_fs_is_ready(char letter);

/* Opens "L:path" with the driver of letter L (the colon is optional). */
lv_fs_res_t lv_fs_open(lv_fs_file_t * file_p, const char * path, lv_fs_mode_t mode);
lv_fs_res_t lv_fs_close(lv_fs_file_t * file_p);
/* br (may be NULL) receives the bytes read, never more than btr. */
lv_fs_res_t lv_fs_read(lv_fs_file_t * file_p, void * buf, uint32_t btr, uint32_t * br);
lv_fs_res_t lv_fs_write(lv_fs_file_t * file_p, const void * buf, uint32_t btw, uint32_t * bw);
lv_fs_res_t lv_fs_seek(lv_fs_file_t * file_p, uint32_t pos, lv_fs_whence_t whence);
lv_fs_res_t lv_fs_tell(lv_fs_file_t * file_p, uint32_t * pos);

lv_fs_res_t lv_fs_dir_open(lv_fs_dir_t * rddir_p, const char * path);
lv_fs_res_t lv_fs_dir_read(lv_fs_dir_t * rddir_p, char * fn);
lv_fs_res_t lv_fs_dir_close(lv_fs_dir_t * rddir_p);

/* Writes the registered letters, newest first, and a terminating 0 into buf (LV_FS_DRV_MAX + 1 bytes). */
char * lv_fs_get_letters(char * buf);
/* Extension after the last '.' of the last path element, or "". */
const char * lv_fs_get_ext(const char * fn);
/* Cuts the last element off the path in place ("S:/a/b" -> "S:/a"). */
char * lv_fs_up(char * path);
/* The last element of the path ("S:/a/b.txt" -> "b.txt"). */
const char * lv_fs_get_last(const char * path);

#ifdef __cplusplus
}
#endif

#endif
