# Web addresses and ids, given as -DDUDEZARU_CONTACT_URL=... With none set, nothing is opened.
set(DUDEZARU_PROMO1_IOS_URL "" CACHE STRING "iOS store page of the first promoted game")
set(DUDEZARU_PROMO1_ANDROID_URL "" CACHE STRING "Android store page of the first promoted game")
set(DUDEZARU_PROMO2_IOS_URL "" CACHE STRING "iOS store page of the second promoted game")
set(DUDEZARU_IOS_APP_ID "" CACHE STRING "The game's id in the iOS store, for rating")
set(DUDEZARU_ANDROID_APP_ID "" CACHE STRING "The game's Android application id, for rating")
set(DUDEZARU_SOCIAL_APP_ID "" CACHE STRING "The game's id at the social network")
set(DUDEZARU_CONTACT_URL "" CACHE STRING "The maker's contact page")
set(DUDEZARU_PRODUCT_URL "" CACHE STRING "The game's web page, shared as a link")
set(DUDEZARU_LIKE_URL "" CACHE STRING "The page that the like button opens")
set(DUDEZARU_FOLLOW_URL "" CACHE STRING "The page that the follow button opens")
set(DUDEZARU_TRAILER_URL "" CACHE STRING "The trailer, shared as a video")

configure_file(src/state/BuildSettings.cpp.in BuildSettings.cpp @ONLY)
