# The fuzz harnesses and the libraries each links: NAME:LIBS (fuzz/fuzz_NAME.cpp).
set(rc_fuzz_harnesses
  expression:rc_expr
  program_image:rc_blocks
  edit_commands:rc_blocks
  lua_script:rc_blocks
  flash_image:rc_ui
  ui_config:rc_host$<SEMICOLON>rc_device_links
  host:rc_host$<SEMICOLON>rc_device_links
)
