// SDL's WebGL renderer asks for the framebuffer's status each time it draws into a
// texture, once a frame at least. In a browser that question waits for the GPU
// process to finish all the work queued before it, which stalls the page for most
// of a frame on a phone. The answer only changes when a framebuffer's attachment
// or an attached texture's storage changes: remember it until then.
(function () {
  if (typeof WebGLRenderingContext === 'undefined') return;
  [WebGLRenderingContext, typeof WebGL2RenderingContext !== 'undefined' ? WebGL2RenderingContext : null]
    .forEach(function (Kind) {
      if (!Kind) return;
      var p = Kind.prototype;
      var check = p.checkFramebufferStatus;
      var bind = p.bindFramebuffer, attach = p.framebufferTexture2D;
      var BOUND = '__labirintoFb', ATTACHED = '__labirintoAttached', KNOWN = '__labirintoComplete';
      p.bindFramebuffer = function (target, fb) {
        this[BOUND] = fb;
        return bind.call(this, target, fb);
      };
      p.framebufferTexture2D = function (target, attachment, textarget, texture, level) {
        var fb = this[BOUND];
        var key = attachment + ':' + textarget + ':' + level;
        if (fb) {
          var was = fb[ATTACHED] || (fb[ATTACHED] = {});
          // Attaching anew what is already there changes nothing.
          if (was[key] !== texture) {
            was[key] = texture;
            fb[KNOWN] = false;
          }
        }
        return attach.call(this, target, attachment, textarget, texture, level);
      };
      p.checkFramebufferStatus = function (target) {
        var fb = this[BOUND];
        if (fb && fb[KNOWN] && this.__labirintoEpoch === fb.__labirintoEpoch) return this.FRAMEBUFFER_COMPLETE;
        var status = check.call(this, target);
        if (fb) {
          fb[KNOWN] = status === this.FRAMEBUFFER_COMPLETE;
          fb.__labirintoEpoch = this.__labirintoEpoch;
        }
        return status;
      };
      // New storage for any texture, a renderbuffer attached or anything deleted:
      // every remembered answer is asked again.
      ['texImage2D', 'texStorage2D', 'deleteTexture', 'deleteFramebuffer', 'framebufferRenderbuffer',
       'renderbufferStorage', 'deleteRenderbuffer'].forEach(function (name) {
        var f = p[name];
        if (!f) return;
        p[name] = function () {
          this.__labirintoEpoch = (this.__labirintoEpoch || 0) + 1;
          return f.apply(this, arguments);
        };
      });
    });
})();

// The game draws in two dimensions: no depth or stencil buffer, which the browser
// would otherwise clear with the whole picture every frame.
(function () {
  if (typeof HTMLCanvasElement === 'undefined') return;
  var get = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, attributes) {
    if (kind === 'webgl' || kind === 'webgl2' || kind === 'experimental-webgl') {
      var a = {};
      for (var k in attributes || {}) a[k] = attributes[k];
      a.depth = false;
      a.stencil = false;
      return get.call(this, kind, a);
    }
    return get.apply(this, arguments);
  };
})();
