// Global operator new and delete, all forms. Each counts the request and then
// forwards to the operator that the rest of the process uses, so a block may be
// released by either side (the C++ runtime's own code frees blocks that inline
// code allocated, and the other way round).
//
// Inside the shared library the version script makes these definitions local:
// only the library's own code binds to them, the host's allocations do not.
// A Windows DLL carries its own C++ runtime: there the definitions are the only
// ones it has, and they allocate from the C runtime's heap themselves.
#if !defined(_WIN32)
#include <dlfcn.h>
#endif

#include <atomic>
#include <cstdlib>
#include <new>

#include "device/heap.h"

namespace {

// Index of each replaceable operator, shared by kOpNames, real_ops and OwnAddress. kOpNames is
// matched by position alone, so an entry added or moved here has to be added or moved there too.
// kOpCount stays last because it sizes both arrays.
enum Op : int {
  kNew,
  kNewArray,
  kNewNothrow,
  kNewArrayNothrow,
  kNewAligned,
  kNewArrayAligned,
  kNewAlignedNothrow,
  kNewArrayAlignedNothrow,
  kDelete,
  kDeleteArray,
  kDeleteNothrow,
  kDeleteArrayNothrow,
  kDeleteSized,
  kDeleteArraySized,
  kDeleteAligned,
  kDeleteArrayAligned,
  kDeleteSizedAligned,
  kDeleteArraySizedAligned,
  kDeleteAlignedNothrow,
  kDeleteArrayAlignedNothrow,
  kOpCount
};

// Symbol names as the Itanium C++ ABI mangles them, looked up with dlsym, in the order of Op. The
// letter m encodes unsigned long, so the names that carry a size fit platforms where std::size_t
// is that type.
const char* const kOpNames[kOpCount] = {
    "_Znwm",
    "_Znam",
    "_ZnwmRKSt9nothrow_t",
    "_ZnamRKSt9nothrow_t",
    "_ZnwmSt11align_val_t",
    "_ZnamSt11align_val_t",
    "_ZnwmSt11align_val_tRKSt9nothrow_t",
    "_ZnamSt11align_val_tRKSt9nothrow_t",
    "_ZdlPv",
    "_ZdaPv",
    "_ZdlPvRKSt9nothrow_t",
    "_ZdaPvRKSt9nothrow_t",
    "_ZdlPvm",
    "_ZdaPvm",
    "_ZdlPvSt11align_val_t",
    "_ZdaPvSt11align_val_t",
    "_ZdlPvmSt11align_val_t",
    "_ZdaPvmSt11align_val_t",
    "_ZdlPvSt11align_val_tRKSt9nothrow_t",
    "_ZdaPvSt11align_val_tRKSt9nothrow_t",
};

// The process's operator may call another global operator (new[] calls new,
// nothrow calls the throwing form); when that one is ours again, the request
// has been counted already.
thread_local unsigned forward_depth;

// Scope guard around one forwarded call; only the outermost guard on a thread counts. If a new[]
// of 40 bytes is forwarded to an operator that calls our plain new, the depth is already 1 there
// and the 40 bytes enter the total once. The destructor also runs when the forwarded call throws;
// otherwise the depth would stay raised and later requests on that thread would go uncounted.
struct Forwarding {
  explicit Forwarding(std::size_t size) {
    if (forward_depth == 0) dev_heap_count(size);
    ++forward_depth;
  }
  ~Forwarding() { --forward_depth; }
  Forwarding(const Forwarding&) = delete;
  Forwarding& operator=(const Forwarding&) = delete;
};

#if defined(_WIN32)

// There is no other operator to look for here, so the callers below always take their fallback
// branch.
void* Resolve(int) { return nullptr; }

#else

// Marks a lookup that found nothing. A null entry in real_ops means "not looked up yet", so
// without a separate value a failed search would be repeated on every allocation.
void* const kUnresolved = reinterpret_cast<void*>(1);
// Static storage starts out as zeros, so the table can be used by allocations that run before
// other static objects are constructed.
std::atomic<void*> real_ops[kOpCount];

void* OwnAddress(int op);

// The operator the rest of the process binds to: the global one when our own
// definition is not the global one, else the next one after ours.
void* Resolve(int op) {
  // No lock is taken: threads that arrive together may each do the lookup and store its answer,
  // and later calls need just this one load.
  void* fn = real_ops[op].load(std::memory_order_acquire);
  if (fn != nullptr) return fn == kUnresolved ? nullptr : fn;
  void* own = OwnAddress(op);
  fn = dlsym(RTLD_DEFAULT, kOpNames[op]);
  // The default search can find our own definition, for example when this code is linked into the
  // executable itself. The search then goes on behind the object that holds this code.
  if (fn == nullptr || fn == own) fn = dlsym(RTLD_NEXT, kOpNames[op]);
  // Forwarding to ourselves would recurse without end, so our own address counts as nothing found.
  if (fn == own) fn = nullptr;
  real_ops[op].store(fn != nullptr ? fn : kUnresolved, std::memory_order_release);
  return fn;
}

#endif

// The cast is unchecked: Fn has to be the exact signature of the operator that `op` stands for, or
// the call through it is undefined.
template <typename Fn>
Fn Real(int op) {
  return reinterpret_cast<Fn>(Resolve(op));
}

using NewFn = void* (*)(std::size_t);
using NewNothrowFn = void* (*)(std::size_t, const std::nothrow_t&);
using NewAlignedFn = void* (*)(std::size_t, std::align_val_t);
using NewAlignedNothrowFn = void* (*)(std::size_t, std::align_val_t, const std::nothrow_t&);
using DeleteFn = void (*)(void*);
using DeleteNothrowFn = void (*)(void*, const std::nothrow_t&);
using DeleteSizedFn = void (*)(void*, std::size_t);
using DeleteAlignedFn = void (*)(void*, std::align_val_t);
using DeleteSizedAlignedFn = void (*)(void*, std::size_t, std::align_val_t);
using DeleteAlignedNothrowFn = void (*)(void*, std::align_val_t, const std::nothrow_t&);

// Used only when no other operator can be found.
void* FallbackNew(std::size_t size) {
  // malloc(0) may answer null, which would look like a failure here, whereas operator new owes a
  // non-null pointer even for size 0.
  void* p = std::malloc(size != 0 ? size : 1);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void* FallbackNewAligned(std::size_t size, std::align_val_t align) {
  std::size_t a = static_cast<std::size_t>(align);
  // posix_memalign accepts only powers of two that are multiples of the pointer size, so with
  // 8-byte pointers a requested alignment of 4 becomes 8.
  if (a < sizeof(void*)) a = sizeof(void*);
#if defined(_WIN32)
  // Blocks from _aligned_malloc may be released by _aligned_free only, which is why the aligned
  // releases have a fallback of their own.
  void* p = _aligned_malloc(size != 0 ? size : 1, a);
  if (p == nullptr) throw std::bad_alloc();
#else
  void* p = nullptr;
  // The failure is told by the return value, not by errno or a null pointer. The block can go to
  // plain free.
  if (posix_memalign(&p, a, size != 0 ? size : 1) != 0) throw std::bad_alloc();
#endif
  return p;
}

// Releases a block of FallbackNewAligned.
void FallbackFreeAligned(void* p) {
#if defined(_WIN32)
  _aligned_free(p);
#else
  std::free(p);
#endif
}

// Common body of the throwing new and new[]. The guard counts first and lives until the return, so
// whatever the forwarded operator allocates through us adds nothing more. A bad_alloc from either
// branch passes on to the caller.
void* CountedNew(int op, std::size_t size) {
  Forwarding counted(size);
  NewFn fn = Real<NewFn>(op);
  return fn != nullptr ? fn(size) : FallbackNew(size);
}

// Being noexcept, this form falls back to malloc directly instead of FallbackNew: a null result is
// the answer the caller expects on failure, and a throw would end the process.
void* CountedNewNothrow(int op, std::size_t size, const std::nothrow_t& tag) noexcept {
  Forwarding counted(size);
  NewNothrowFn fn = Real<NewNothrowFn>(op);
  if (fn != nullptr) return fn(size, tag);
  return std::malloc(size != 0 ? size : 1);
}

// Same course as CountedNew, with the alignment handed on unchanged; it is raised to the pointer
// size only inside the fallback.
void* CountedNewAligned(int op, std::size_t size, std::align_val_t align) {
  Forwarding counted(size);
  NewAlignedFn fn = Real<NewAlignedFn>(op);
  return fn != nullptr ? fn(size, align) : FallbackNewAligned(size, align);
}

void* CountedNewAlignedNothrow(int op, std::size_t size, std::align_val_t align,
                               const std::nothrow_t& tag) noexcept {
  Forwarding counted(size);
  NewAlignedNothrowFn fn = Real<NewAlignedNothrowFn>(op);
  if (fn != nullptr) return fn(size, align, tag);
  // FallbackNewAligned reports failure by throwing, which must not leave a noexcept function, so
  // it is turned into null here.
  try {
    return FallbackNewAligned(size, align);
  } catch (...) {
    return nullptr;
  }
}

// Common body of the plain delete and delete[]. The guard counts 0, which leaves the total as it
// is but still reports it to the sink. Unlike in dev_heap_free, a null pointer is reported and
// passed on as well. The free in the fallback matches the malloc in FallbackNew.
void Release(int op, void* p) noexcept {
  Forwarding counted(0);
  DeleteFn fn = Real<DeleteFn>(op);
  if (fn != nullptr) {
    fn(p);
  } else {
    std::free(p);
  }
}

// The language calls this form when a constructor throws inside a nothrow new expression. The tag
// only selects the overload, so the fallback ignores it.
void ReleaseNothrow(int op, void* p, const std::nothrow_t& tag) noexcept {
  Forwarding counted(0);
  DeleteNothrowFn fn = Real<DeleteNothrowFn>(op);
  if (fn != nullptr) {
    fn(p, tag);
  } else {
    std::free(p);
  }
}

// The size goes to the real operator, which may rely on it, so it has to be the size first
// requested. free has no use for it.
void ReleaseSized(int op, void* p, std::size_t size) noexcept {
  Forwarding counted(0);
  DeleteSizedFn fn = Real<DeleteSizedFn>(op);
  if (fn != nullptr) {
    fn(p, size);
  } else {
    std::free(p);
  }
}

// The fallback has to be FallbackFreeAligned and not free, because on Windows the two heaps'
// blocks are not interchangeable. `align` must equal the value given at allocation.
void ReleaseAligned(int op, void* p, std::align_val_t align) noexcept {
  Forwarding counted(0);
  DeleteAlignedFn fn = Real<DeleteAlignedFn>(op);
  if (fn != nullptr) {
    fn(p, align);
  } else {
    FallbackFreeAligned(p);
  }
}

// Takes the same fallback as ReleaseAligned: neither the size nor the alignment is needed to
// release such a block.
void ReleaseSizedAligned(int op, void* p, std::size_t size, std::align_val_t align) noexcept {
  Forwarding counted(0);
  DeleteSizedAlignedFn fn = Real<DeleteSizedAlignedFn>(op);
  if (fn != nullptr) {
    fn(p, size, align);
  } else {
    FallbackFreeAligned(p);
  }
}

void ReleaseAlignedNothrow(int op, void* p, std::align_val_t align, const std::nothrow_t& tag) noexcept {
  Forwarding counted(0);
  DeleteAlignedNothrowFn fn = Real<DeleteAlignedNothrowFn>(op);
  if (fn != nullptr) {
    fn(p, align, tag);
  } else {
    FallbackFreeAligned(p);
  }
}

}  // namespace

// From here on, each operator passes the Op of its own form to the helper with the same
// parameters. The helper casts the resolved address by that Op, so a wrong pairing would compile
// and then call through a wrong signature.
void* operator new(std::size_t size) { return CountedNew(kNew, size); }
void* operator new[](std::size_t size) { return CountedNew(kNewArray, size); }
void* operator new(std::size_t size, const std::nothrow_t& tag) noexcept {
  return CountedNewNothrow(kNewNothrow, size, tag);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return CountedNewNothrow(kNewArrayNothrow, size, tag);
}
void* operator new(std::size_t size, std::align_val_t align) { return CountedNewAligned(kNewAligned, size, align); }
void* operator new[](std::size_t size, std::align_val_t align) {
  return CountedNewAligned(kNewArrayAligned, size, align);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t& tag) noexcept {
  return CountedNewAlignedNothrow(kNewAlignedNothrow, size, align, tag);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t& tag) noexcept {
  return CountedNewAlignedNothrow(kNewArrayAlignedNothrow, size, align, tag);
}

// The array forms keep their own Op instead of sharing the plain one, so that a process which
// replaces only delete[] still gets its own version called.
void operator delete(void* p) noexcept { Release(kDelete, p); }
void operator delete[](void* p) noexcept { Release(kDeleteArray, p); }
void operator delete(void* p, const std::nothrow_t& tag) noexcept { ReleaseNothrow(kDeleteNothrow, p, tag); }
void operator delete[](void* p, const std::nothrow_t& tag) noexcept { ReleaseNothrow(kDeleteArrayNothrow, p, tag); }
void operator delete(void* p, std::size_t size) noexcept { ReleaseSized(kDeleteSized, p, size); }
void operator delete[](void* p, std::size_t size) noexcept { ReleaseSized(kDeleteArraySized, p, size); }
void operator delete(void* p, std::align_val_t align) noexcept { ReleaseAligned(kDeleteAligned, p, align); }
void operator delete[](void* p, std::align_val_t align) noexcept { ReleaseAligned(kDeleteArrayAligned, p, align); }
void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
  ReleaseSizedAligned(kDeleteSizedAligned, p, size, align);
}
void operator delete[](void* p, std::size_t size, std::align_val_t align) noexcept {
  ReleaseSizedAligned(kDeleteArraySizedAligned, p, size, align);
}
void operator delete(void* p, std::align_val_t align, const std::nothrow_t& tag) noexcept {
  ReleaseAlignedNothrow(kDeleteAlignedNothrow, p, align, tag);
}
void operator delete[](void* p, std::align_val_t align, const std::nothrow_t& tag) noexcept {
  ReleaseAlignedNothrow(kDeleteArrayAlignedNothrow, p, align, tag);
}

#if !defined(_WIN32)

namespace {

// Address of our definition for an Op, which Resolve compares with what dlsym finds. `&::operator
// new` names a whole overload set, and the static_cast to an exact pointer type picks one member
// of it. For instance, kDelete and kDeleteSized name the same operator and differ only in DelP
// against DelSP. A case with the wrong type would make Resolve miss its own address and forward to
// itself.
void* OwnAddress(int op) {
  using NewP = void* (*)(std::size_t);
  using NewNtP = void* (*)(std::size_t, const std::nothrow_t&) noexcept;
  using NewAP = void* (*)(std::size_t, std::align_val_t);
  using NewANtP = void* (*)(std::size_t, std::align_val_t, const std::nothrow_t&) noexcept;
  using DelP = void (*)(void*) noexcept;
  using DelNtP = void (*)(void*, const std::nothrow_t&) noexcept;
  using DelSP = void (*)(void*, std::size_t) noexcept;
  using DelAP = void (*)(void*, std::align_val_t) noexcept;
  using DelSAP = void (*)(void*, std::size_t, std::align_val_t) noexcept;
  using DelANtP = void (*)(void*, std::align_val_t, const std::nothrow_t&) noexcept;
  switch (op) {
    case kNew: return reinterpret_cast<void*>(static_cast<NewP>(&::operator new));
    case kNewArray: return reinterpret_cast<void*>(static_cast<NewP>(&::operator new[]));
    case kNewNothrow: return reinterpret_cast<void*>(static_cast<NewNtP>(&::operator new));
    case kNewArrayNothrow: return reinterpret_cast<void*>(static_cast<NewNtP>(&::operator new[]));
    case kNewAligned: return reinterpret_cast<void*>(static_cast<NewAP>(&::operator new));
    case kNewArrayAligned: return reinterpret_cast<void*>(static_cast<NewAP>(&::operator new[]));
    case kNewAlignedNothrow: return reinterpret_cast<void*>(static_cast<NewANtP>(&::operator new));
    case kNewArrayAlignedNothrow: return reinterpret_cast<void*>(static_cast<NewANtP>(&::operator new[]));
    case kDelete: return reinterpret_cast<void*>(static_cast<DelP>(&::operator delete));
    case kDeleteArray: return reinterpret_cast<void*>(static_cast<DelP>(&::operator delete[]));
    case kDeleteNothrow: return reinterpret_cast<void*>(static_cast<DelNtP>(&::operator delete));
    case kDeleteArrayNothrow: return reinterpret_cast<void*>(static_cast<DelNtP>(&::operator delete[]));
    case kDeleteSized: return reinterpret_cast<void*>(static_cast<DelSP>(&::operator delete));
    case kDeleteArraySized: return reinterpret_cast<void*>(static_cast<DelSP>(&::operator delete[]));
    case kDeleteAligned: return reinterpret_cast<void*>(static_cast<DelAP>(&::operator delete));
    case kDeleteArrayAligned: return reinterpret_cast<void*>(static_cast<DelAP>(&::operator delete[]));
    case kDeleteSizedAligned: return reinterpret_cast<void*>(static_cast<DelSAP>(&::operator delete));
    case kDeleteArraySizedAligned: return reinterpret_cast<void*>(static_cast<DelSAP>(&::operator delete[]));
    case kDeleteAlignedNothrow: return reinterpret_cast<void*>(static_cast<DelANtP>(&::operator delete));
    case kDeleteArrayAlignedNothrow: return reinterpret_cast<void*>(static_cast<DelANtP>(&::operator delete[]));
    // Reached only for a value outside the operators listed, such as kOpCount.
    default: return nullptr;
  }
}

}  // namespace

#endif
